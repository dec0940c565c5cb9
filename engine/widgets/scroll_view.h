#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"

#include <QPointF>
#include <QRectF>
#include <functional>

namespace engine {

// The node is the viewport: it clips its children and takes drags and the wheel in its rect.
// The content node (a descendant; by default the child named "Content") moves inside it and
// is kept within bounds: a content shorter than the viewport sits at its top (left) edge.
// Normalised position as usual: vertical 1 is the top, 0 the bottom; horizontal 0 the left.
// A ListLayout on the content is applied before bounds are read.
class ScrollView : public Cloneable<ScrollView>,
                   public HitTarget,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Node* content() const;
    void setContent(Node* node) { m_content = node; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; }
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool on) { m_horizontal = on; }
    bool inertia() const { return m_inertia; }
    void setInertia(bool on);
    // Fraction of the speed kept after one second of coasting.
    void setDecelerationRate(double rate) { m_deceleration = rate; }
    // Distance moved per wheel notch.
    void setScrollSensitivity(double units) { m_sensitivity = units; }

    QPointF normalizedPosition() const;
    void setNormalizedPosition(QPointF position);
    double verticalNormalizedPosition() const { return normalizedPosition().y(); }
    void setVerticalNormalizedPosition(double y);
    double horizontalNormalizedPosition() const { return normalizedPosition().x(); }
    void setHorizontalNormalizedPosition(double x);
    void scrollToTop() { setVerticalNormalizedPosition(1); }
    void scrollToBottom() { setVerticalNormalizedPosition(0); }

    bool isDragging() const { return m_dragging; }
    QPointF velocity() const { return m_velocity; }
    void stopMovement() { m_velocity = {}; }
    // Lays the content out and pulls it back within bounds now.
    void clampNow();
    // Called in late update whenever the content moved since the last call.
    void addOnValueChanged(std::function<void(QPointF)> callback) { m_onValueChanged.subscribe(std::move(callback)); }
    void clearOnValueChanged() { m_onValueChanged.clear(); }

    bool isHitTarget() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event, QPointF delta) override;
    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void update(double dt) override;
    void lateUpdate(double dt) override;
    void onDisable() override;

private:
    struct Bounds {
        QRectF view;    // y-up, the viewport's own local space
        QRectF content; // the content's rect in that space
    };
    bool bounds(Bounds& out) const;
    void layoutContent() const;
    // Moves the content by `delta` in viewport space; returns how far it really went.
    QPointF moveBy(QPointF delta);
    QPointF offsetIntoBounds(const Bounds& b) const;
    QPointF viewDelta(const PointerEvent& event) const;

    Weak<Node> m_content;
    bool m_vertical = true;
    bool m_horizontal = false;
    bool m_inertia = true;
    double m_deceleration = 0.135;
    double m_sensitivity = 40;
    bool m_dragging = false;
    QPointF m_dragMoved;
    QPointF m_velocity;
    QPointF m_lastReported{-1, -1};
    Event<QPointF> m_onValueChanged;
};

} // namespace engine
