/*
 * Keeps the scene tree: each parent owns its children and components, and a node's place is
 * computed on demand by walking up the parents, with nothing cached. Changes to the tree go
 * through the same steps: relink, take a stamp, pass the engine pointer down, then refresh
 * activity, which is what tells components to wake or sleep. That refresh comes last because it
 * reads the links and the engine set before it. Stamps come from one count shared by all nodes.
 * Destroying only marks and schedules a node; tearing down runs later, at the latest in the
 * destructor.
 */
#include "engine/node.h"

#include "engine/clone_map.h"
#include "engine/engine.h"
#include "engine/log.h"

#include <QDebug>
#include <algorithm>

namespace engine {

namespace {
// Raised before each use, so the first stamp is 1. It is a plain integer without locking, so nodes
// must be created and changed on one thread.
std::uint64_t g_stamps = 0;
} // namespace

// All three stamps start equal; the other two copy m_ownStamp, which works because it is declared
// before them.
Node::Node(QString name)
    : m_name(std::move(name)), m_ownStamp(++g_stamps), m_graphicsStamp(m_ownStamp), m_treeStamp(m_ownStamp)
{
}

std::uint64_t Node::stampNow()
{
    return g_stamps;
}

// With the count at 7, a change gives this node own stamp 8 and puts tree stamp 8 on it and its
// ancestors. Descendants are not touched, so whoever asks whether a node moved must look at the
// own stamps above it too.
void Node::markOwn()
{
    m_ownStamp = ++g_stamps;
    for (Node* n = this; n; n = n->m_parent)
        n->m_treeStamp = m_ownStamp;
}

void Node::markGraphics()
{
    m_graphicsStamp = ++g_stamps;
    for (Node* n = this; n; n = n->m_parent)
        n->m_treeStamp = m_graphicsStamp;
}

// For a child removed or reordered: the node itself has not changed, so its own stamp stays.
void Node::markTree()
{
    const std::uint64_t stamp = ++g_stamps;
    for (Node* n = this; n; n = n->m_parent)
        n->m_treeStamp = stamp;
}

Node::~Node()
{
    // Done here, while the children and components still exist; it returns at once if the node was
    // torn down before.
    tearDown();
    Engine::noteLookChange();
}

void Node::noteLookChange()
{
    markOwn();
    // The stamp is taken even when hidden, so the change is noticed once the node shows; only the
    // engine's notice is skipped.
    if (m_activeInHierarchy)
        Engine::noteLookChange();
}

Node* Node::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_children[size_t(index)].get();
}

// Takes ownership. A negative or too large index appends. The child is linked in before the
// activity refresh, so components woken by it already see their parent and siblings.
Node* Node::addChild(std::unique_ptr<Node> child, int index)
{
    if (!child)
        return nullptr;
    Node* raw = child.get();
    raw->m_parent = this;
    if (index < 0 || index > childCount())
        index = childCount();
    m_children.insert(m_children.begin() + index, std::move(child));
    Engine::noteLiveChange();
    raw->markOwn(); // in a new place: everything under it moved
    raw->setEngineRecursive(m_engine);
    raw->refreshActiveRecursive();
    return raw;
}

Node* Node::createChild(const QString& name)
{
    return addChild(std::make_unique<Node>(name));
}

std::unique_ptr<Node> Node::detach()
{
    if (!m_parent)
        return nullptr;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this node in the
    // middle of its own method.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    Engine::noteLiveChange();
    // The old parent has to be marked while the link to it still exists.
    m_parent->markTree();
    m_parent = nullptr;
    // Without an engine the refresh turns the whole subtree inactive. The caller now owns the
    // node, and dropping the result deletes it.
    setEngineRecursive(nullptr);
    refreshActiveRecursive();
    return self;
}

void Node::setParent(Node* parent, bool keepWorldPosition)
{
    if (!parent || parent == m_parent)
        return;
    // A cycle would leave the nodes owning each other and make every walk up the parents endless.
    if (parent == this || isAncestorOf(parent)) {
        qCWarning(lcEngine) << "engine: refusing to move" << m_name << "under its own descendant";
        return;
    }
    // Read before the move, since it depends on the old parent's transform.
    const QPointF world = worldPosition();
    std::unique_ptr<Node> self;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
        m_parent->markTree();
    }
    if (!self) {
        qCWarning(lcEngine) << "engine: setParent on a node nobody owns:" << m_name;
        return;
    }
    m_parent = parent;
    parent->m_children.push_back(std::move(self));
    Engine::noteLiveChange();
    markOwn();
    // Activity is refreshed only once, after the move, so going from one active parent to another
    // does not switch components off and on. The position is restored before that, so components
    // that do wake see the final place.
    setEngineRecursive(parent->m_engine);
    if (keepWorldPosition)
        setWorldPosition(world);
    refreshActiveRecursive();
}

int Node::siblingIndex() const
{
    if (!m_parent)
        return 0;
    const auto& s = m_parent->m_children;
    return int(std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; }) - s.begin());
}

void Node::setSiblingIndex(int index)
{
    if (!m_parent)
        return;
    auto& s = m_parent->m_children;
    const int from = siblingIndex();
    index = std::clamp(index, 0, int(s.size()) - 1);
    if (from == index)
        return;
    // The index is the place the node ends up in, because it is removed first: moving A to 2 in A
    // B C D leaves B C D, then gives B C A D.
    auto owned = std::move(s[size_t(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(owned));
    Engine::noteLiveChange();
    m_parent->markTree();
}

void Node::setAsLastSibling()
{
    if (m_parent)
        setSiblingIndex(m_parent->childCount() - 1);
}

void Node::setAsFirstSibling()
{
    setSiblingIndex(0);
}

// Looks at direct children only, inactive ones included; with equal names the first in sibling
// order wins.
Node* Node::findChild(QStringView name) const
{
    for (const auto& c : m_children)
        if (c->m_name == name)
            return c.get();
    return nullptr;
}

Node* Node::find(QStringView path) const
{
    // An empty path finds the node itself.
    const Node* at = this;
    for (QStringView part : path.split(u'/', Qt::SkipEmptyParts)) {
        at = at->findChild(part);
        if (!at)
            return nullptr;
    }
    return const_cast<Node*>(at);
}

QString Node::path() const
{
    QStringList parts;
    // The root's name is left out, so the result can be passed to find() on the root.
    for (const Node* n = this; n && !n->m_isRoot; n = n->m_parent)
        parts.prepend(n->m_name);
    return parts.join(u'/');
}

bool Node::isAncestorOf(const Node* other) const
{
    // Starts at the parent, so a node is not its own ancestor; null gives false.
    for (const Node* n = other ? other->m_parent : nullptr; n; n = n->m_parent)
        if (n == this)
            return true;
    return false;
}

void Node::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    // Before the refresh: when hiding, the engine is told only while the node still counts as
    // active in the hierarchy.
    noteLookChange();
    refreshActiveRecursive();
}

void Node::setEngineRecursive(Engine* engine)
{
    m_engine = engine;
    for (auto& c : m_children)
        c->setEngineRecursive(engine);
}

void Node::refreshActiveRecursive()
{
    const bool parentActive = m_isRoot || (m_parent && m_parent->m_activeInHierarchy);
    const bool now = m_active && m_engine && parentActive && !m_destroying;
    // Children depend on this node only through its flag, so if the flag stays the same the
    // subtree needs no visit.
    if (now == m_activeInHierarchy)
        return;
    // Set before the loops, because the children read it from their parent.
    m_activeInHierarchy = now;
    // Indexes, not iterators: callbacks may add components or children while we walk.
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->refreshLive();
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->refreshActiveRecursive();
}

// --- rect transform ---

QSizeF Node::parentSize() const
{
    // With no parent the anchors add nothing, and the size is just the size delta.
    return m_parent ? m_parent->size() : QSizeF(0, 0);
}

QPointF Node::parentRectMin() const
{
    if (!m_parent)
        return {};
    const QSizeF ps = parentSize();
    // The lower-left corner measured from the parent's pivot: a parent of 800 by 600 with a
    // centred pivot gives (-400, -300).
    return {-m_parent->m_pivot.x() * ps.width(), -m_parent->m_pivot.y() * ps.height()};
}

QSizeF Node::size() const
{
    const QSizeF ps = parentSize();
    return {ps.width() * (m_anchorMax.x() - m_anchorMin.x()) + m_sizeDelta.width(),
            ps.height() * (m_anchorMax.y() - m_anchorMin.y()) + m_sizeDelta.height()};
}

// The inverse of size(): in a parent 800 wide, anchors 0.25 to 0.75 already give 400, so asking
// for 500 stores a delta of 100. If the parent grows to 1000, the width becomes 600.
void Node::setSize(QSizeF size)
{
    const QSizeF ps = parentSize();
    setLook(m_sizeDelta, QSizeF(size.width() - ps.width() * (m_anchorMax.x() - m_anchorMin.x()),
                                size.height() - ps.height() * (m_anchorMax.y() - m_anchorMin.y())));
}

void Node::setSizeDelta(QSizeF delta)
{
    setLook(m_sizeDelta, delta);
}

void Node::setPosition(QPointF position)
{
    setLook(m_position, position);
}

QPointF Node::localPosition() const
{
    const QSizeF ps = parentSize();
    const QPointF min = parentRectMin();
    // The reference point lies within the anchor span at the pivot's fraction. With both anchors
    // at x 1, a centred parent 800 wide and position -50, the result is -400 + 800 - 50 = 350.
    const double ax = m_anchorMin.x() + (m_anchorMax.x() - m_anchorMin.x()) * m_pivot.x();
    const double ay = m_anchorMin.y() + (m_anchorMax.y() - m_anchorMin.y()) * m_pivot.y();
    return {min.x() + ps.width() * ax + m_position.x(), min.y() + ps.height() * ay + m_position.y()};
}

void Node::setLocalPosition(QPointF position)
{
    // Shifting by the difference leaves the anchor part out of it, as that is the same before and
    // after.
    setLook(m_position, m_position + (position - localPosition()));
}

QPointF Node::worldPosition() const
{
    return m_parent ? m_parent->localToWorld(localPosition()) : localPosition();
}

void Node::setWorldPosition(QPointF position)
{
    setLocalPosition(m_parent ? m_parent->worldToLocal(position) : position);
}

void Node::setAnchors(QPointF min, QPointF max)
{
    // Anchors that meet in a point keep the size; spread ones keep the size delta instead, so a
    // node 100 wide in a parent of 800 becomes 900 wide with anchors 0 to 1. The anchored position
    // is kept in both cases, so the node moves with its anchors.
    const QSizeF keep = size();
    setLook(m_anchorMin, min);
    setLook(m_anchorMax, max);
    if (min == max)
        setSize(keep);
}

void Node::stretchToParent()
{
    setLook(m_anchorMin, QPointF(0, 0));
    setLook(m_anchorMax, QPointF(1, 1));
    setLook(m_sizeDelta, QSizeF(0, 0));
    // With no offset and no delta the rect covers the parent's exactly, whatever the pivot.
    setLook(m_position, QPointF());
}

void Node::setPivot(QPointF pivot)
{
    setLook(m_pivot, pivot);
}

void Node::setScale(QPointF scale)
{
    setLook(m_scale, scale);
}

void Node::setRotation(double degrees)
{
    setLook(m_rotation, degrees);
}

QRectF Node::rect() const
{
    const QSizeF s = size();
    return {-m_pivot.x() * s.width(), -m_pivot.y() * s.height(), s.width(), s.height()};
}

QTransform Node::localTransform() const
{
    const QPointF origin = localPosition();
    QTransform t;
    // Qt applies the last call to a point first: scale, rotate, then translate. With scale 2,
    // rotation 90 and origin (100, 50), the point (10, 0) becomes (20, 0), then (0, 20), then
    // (100, 70).
    t.translate(origin.x(), origin.y());
    if (m_rotation != 0)
        t.rotate(m_rotation);
    t.scale(m_scale.x(), m_scale.y());
    return t;
}

QTransform Node::worldTransform() const
{
    // In Qt the left factor applies first, so the node's own transform has to stand before its
    // parent's.
    return m_parent ? localTransform() * m_parent->worldTransform() : localTransform();
}

QPointF Node::worldToLocal(QPointF p) const
{
    bool invertible = false;
    const QTransform inv = worldTransform().inverted(&invertible);
    return invertible ? inv.map(p) : QPointF(1e12, 1e12); // a zero scale contains nothing
}

bool Node::containsWorldPoint(QPointF world) const
{
    return rect().contains(worldToLocal(world));
}

void Node::setOpacity(double opacity)
{
    // Clamped before the comparison, so 1.5 on a fully opaque node counts as no change.
    setLook(m_opacity, std::clamp(opacity, 0.0, 1.0));
}

double Node::effectiveOpacity() const
{
    double o = 1;
    for (const Node* n = this; n; n = n->m_parent)
        o *= n->m_opacity;
    return o;
}

// --- components ---

void Node::addComponentOwned(std::unique_ptr<Component> component)
{
    if (!component)
        return;
    Component* raw = component.get();
    // Attached and stored before it is refreshed, so a component that goes live at once can reach
    // its node and be found there.
    raw->attachTo(this);
    m_components.push_back(std::move(component));
    raw->refreshLive();
}

void Node::removeDestroyedComponents()
{
    std::erase_if(m_components, [](const auto& c) { return c->isDestroying(); });
}

// --- lifetime ---

void Node::destroy()
{
    // Repeated calls do nothing, and the root cannot be destroyed this way. Without an engine the
    // node is only marked, and its owner has to delete it.
    if (m_destroying || m_isRoot)
        return;
    m_destroying = true;
    Engine::noteLiveChange();
    markOwn();
    if (m_engine)
        m_engine->scheduleDestroy(this);
}

void Node::destroyChildren(const Node* except)
{
    for (auto& c : m_children)
        if (c.get() != except)
            c->destroy();
}

void Node::tearDown()
{
    // The alive token makes this run once, though both an explicit call and the destructor may
    // come here.
    if (aliveToken().expired())
        return;
    // Children go first, so their components are torn down while those of the parent still stand.
    for (auto& c : m_children)
        c->tearDown();
    m_activeInHierarchy = false;
    for (auto& c : m_components)
        c->tearDown();
    expire();
}

std::unique_ptr<Node> Node::clone() const
{
    // Two passes: a component may refer to a node copied later than itself, so references are
    // remapped only when the map holds the whole subtree.
    CloneMap map;
    auto copy = cloneInto(map);
    std::vector<Node*> stack{copy.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (auto& c : n->m_components)
            c->remapReferences(map);
        for (auto& ch : n->m_children)
            stack.push_back(ch.get());
    }
    return copy;
}

std::unique_ptr<Node> Node::cloneInto(CloneMap& map) const
{
    auto copy = std::make_unique<Node>(m_name);
    map.add(this, copy.get());
    // Fields are assigned directly, as the copy already has a fresh stamp and nothing shows it
    // yet. The keep-on-load and root flags are not copied.
    copy->m_active = m_active;
    copy->m_clipChildren = m_clipChildren;
    copy->m_position = m_position;
    copy->m_sizeDelta = m_sizeDelta;
    copy->m_anchorMin = m_anchorMin;
    copy->m_anchorMax = m_anchorMax;
    copy->m_pivot = m_pivot;
    copy->m_scale = m_scale;
    copy->m_rotation = m_rotation;
    copy->m_opacity = m_opacity;
    copy->m_color = m_color;
    for (const auto& c : m_components) {
        if (c->isDestroying())
            continue;
        auto cc = c->clone();
        if (!cc) {
            qCWarning(lcEngine) << "engine: a component of" << m_name << "cannot be cloned and is left out";
            continue;
        }
        map.add(c.get(), cc.get());
        cc->attachTo(copy.get());
        // Stored without addComponentOwned(), so no component is refreshed while the copy is half
        // built; that happens when the copy joins a tree through addChild().
        copy->m_components.push_back(std::move(cc));
    }
    for (const auto& ch : m_children) {
        // A child about to be destroyed is left out with its subtree, and so never enters the map.
        if (ch->m_destroying)
            continue;
        auto cc = ch->cloneInto(map);
        cc->m_parent = copy.get();
        copy->m_children.push_back(std::move(cc));
    }
    return copy;
}

} // namespace engine
