#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Engine;

// A node of the scene tree. Coordinates are y-up: a node's rect is placed in its parent's rect
// by anchors (anchorMin..anchorMax, a point when they are equal), an anchored position and a
// pivot, on a reference screen whose lower-left corner is the world origin.
class Node final : public Object {
public:
    explicit Node(QString name = {});
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const QString& name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    Engine* engine() const { return m_engine; }

    // --- hierarchy ---
    Node* parent() const { return m_parent; }
    int childCount() const { return int(m_children.size()); }
    Node* child(int index) const;
    const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }
    Node* addChild(std::unique_ptr<Node> child, int index = -1);
    Node* createChild(const QString& name);
    // Moves this node (and ownership of it) under another parent.
    void setParent(Node* parent, bool keepWorldPosition = true);
    std::unique_ptr<Node> detach();
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    Node* findChild(QStringView name) const;
    // "a/b/c" relative to this node; empty segments are ignored.
    Node* find(QStringView path) const;
    QString path() const;
    bool isAncestorOf(const Node* other) const;

    // --- activity ---
    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    // --- rect transform ---
    QPointF position() const { return m_position; } // anchored position
    void setPosition(QPointF position);
    void setPosition(double x, double y) { setPosition(QPointF(x, y)); }
    QPointF localPosition() const; // pivot relative to the parent's pivot
    void setLocalPosition(QPointF position);
    QPointF worldPosition() const;
    void setWorldPosition(QPointF position);
    QSizeF size() const;
    void setSize(QSizeF size);
    void setSize(double w, double h) { setSize(QSizeF(w, h)); }
    QSizeF sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(QSizeF delta);
    QPointF anchorMin() const { return m_anchorMin; }
    QPointF anchorMax() const { return m_anchorMax; }
    void setAnchors(QPointF min, QPointF max);
    void setAnchor(QPointF anchor) { setAnchors(anchor, anchor); }
    void stretchToParent(); // anchors at the corners, no size delta
    QPointF pivot() const { return m_pivot; }
    void setPivot(QPointF pivot);
    QPointF scale() const { return m_scale; }
    void setScale(QPointF scale);
    void setScale(double s) { setScale(QPointF(s, s)); }
    double rotation() const { return m_rotation; } // degrees, counter-clockwise
    void setRotation(double degrees);

    QRectF rect() const; // local, y-up: (left, bottom, width, height)
    QTransform localTransform() const;  // local -> parent
    QTransform worldTransform() const;  // local -> world
    QPointF localToWorld(QPointF p) const { return worldTransform().map(p); }
    QPointF worldToLocal(QPointF p) const;
    bool containsWorldPoint(QPointF world) const;

    // --- look ---
    double opacity() const { return m_opacity; } // multiplies down the tree
    void setOpacity(double opacity);
    double effectiveOpacity() const;
    QColor color() const { return m_color; } // tint of this node's own graphics
    void setColor(const QColor& color) { setLook(m_color, color); }
    bool clipsChildren() const { return m_clipChildren; }
    void setClipChildren(bool clip) { setLook(m_clipChildren, clip); }

    // --- components ---
    template <class T, class... Args>
    T* addComponent(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        addComponentOwned(std::move(owned));
        return raw;
    }
    template <class T>
    T* getComponent() const
    {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying())
                return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    void addComponentOwned(std::unique_ptr<Component> component);

    // --- lifetime ---
    void destroy(); // deferred to the end of the frame
    bool isDestroying() const { return m_destroying; }
    void destroyChildren(const Node* except = nullptr);
    bool keepOnLoad() const { return m_keepOnLoad; }
    void setKeepOnLoad(bool keep) { m_keepOnLoad = keep; }

    // A deep copy with components; the copy is detached and not yet awake.
    std::unique_ptr<Node> clone() const;

    // --- change stamps ---
    // Every change that may show takes a new stamp from one rising count, so whoever kept what
    // the tree looked like at a stamp tells what changed since by comparing: the node itself
    // (place, size, look, activity, parent: everything under it moves with it), its
    // components' graphics, and anything in its subtree (its own changes, its children's, the
    // order and set of its children).
    std::uint64_t ownStamp() const { return m_ownStamp; }
    std::uint64_t graphicsStamp() const { return m_graphicsStamp; }
    std::uint64_t treeStamp() const { return m_treeStamp; }
    // The latest stamp given out; a change after now has a greater one.
    static std::uint64_t stampNow();

private:
    friend class Engine;
    friend class Component;

    // Assigns a field that shows on screen, telling the engine only when it changes.
    template <class T>
    void setLook(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        noteLookChange();
    }
    // Only what is shown can change the picture: a hidden subtree changes nothing on screen.
    void noteLookChange();
    // New stamps (see ownStamp()), up the tree.
    void markOwn();
    void markGraphics();
    void markTree();
    void setEngineRecursive(Engine* engine);
    void refreshActiveRecursive();
    void removeDestroyedComponents();
    void tearDown();
    QPointF parentRectMin() const;
    QSizeF parentSize() const;
    std::unique_ptr<Node> cloneInto(class CloneMap& map) const;

    QString m_name;
    Engine* m_engine = nullptr;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
    bool m_keepOnLoad = false;
    bool m_isRoot = false;
    bool m_clipChildren = false;

    QPointF m_position;
    QSizeF m_sizeDelta{100, 100};
    QPointF m_anchorMin{0.5, 0.5};
    QPointF m_anchorMax{0.5, 0.5};
    QPointF m_pivot{0.5, 0.5};
    QPointF m_scale{1, 1};
    double m_rotation = 0;
    double m_opacity = 1;
    QColor m_color = Qt::white;

    std::uint64_t m_ownStamp;
    std::uint64_t m_graphicsStamp;
    std::uint64_t m_treeStamp;
};

template <class T>
T* Node::getComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !m_activeInHierarchy && m_engine)
        return nullptr;
    if (T* own = getComponent<T>())
        return own;
    for (const auto& c : m_children)
        if (includeInactive || c->m_active)
            if (T* found = c->getComponentInChildren<T>(includeInactive))
                return found;
    return nullptr;
}

template <class T>
T* Node::getComponentInParent() const
{
    for (const Node* n = this; n; n = n->m_parent)
        if (T* found = n->getComponent<T>())
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> Node::getComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (!includeInactive && !m_active)
        return out;
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying())
            out.push_back(t);
    for (const auto& child : m_children) {
        auto sub = child->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

} // namespace engine
