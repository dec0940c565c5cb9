/*
 * Moves a content node inside a viewport node and pulls it back when it leaves a gap at an edge.
 * Drags, the wheel, coasting and the normalised setters all shift it through moveBy and then
 * correct it by offsetIntoBounds, both working in the viewport's local space. During a drag onDrag
 * adds up in m_dragMoved how far the content went, update turns that into m_velocity, and after
 * release update coasts on it. lateUpdate clamps once more and raises the change event.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/clone_map.h"
#include "engine/node.h"
#include "engine/widgets/list_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kTiny = 1e-6;
constexpr double kWheelNotch = 15; // the wheel reports degrees; one notch turns 15

// How far along one axis the content must move to sit within the view.
double axisOffset(double viewMin, double viewMax, double contentMin, double contentMax, bool alignMax)
{
    // Content that fits is pinned to one edge: view 0..100 and content 10..50 with alignMax give
    // 50, so it lands on 50..100.
    if (contentMax - contentMin <= viewMax - viewMin)
        return alignMax ? viewMax - contentMax : viewMin - contentMin;
    // Longer content can leave a gap at one end only: against view 0..100, content 20..320 gives
    // -20 and content -250..50 gives 50.
    if (contentMin > viewMin)
        return viewMin - contentMin;
    if (contentMax < viewMax)
        return viewMax - contentMax;
    return 0;
}

double axisNormalized(double viewMin, double viewSize, double contentMin, double contentSize)
{
    // With no hidden length the division below would be by zero or a negative number, so the
    // answer is just 0 or 1.
    if (contentSize <= viewSize)
        return viewMin > contentMin ? 1 : 0;
    // View 0..100 over content -150..250: 150 of the 300 hidden units lie below the view, giving
    // 0.5.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

} // namespace

// The child found by name is not stored, so it is looked up again on each call while m_content
// yields nothing.
Node* ScrollView::content() const
{
    if (Node* c = m_content.get())
        return c;
    return node() ? node()->findChild(u"Content") : nullptr;
}

void ScrollView::setInertia(bool on)
{
    m_inertia = on;
    if (!on)
        m_velocity = {};
}

void ScrollView::layoutContent() const
{
    if (Node* c = content())
        if (auto* list = c->getComponent<ListLayout>())
            list->layoutNow();
}

bool ScrollView::bounds(Bounds& out) const
{
    Node* c = content();
    Node* v = node();
    if (!c || !v || !v->isAncestorOf(c))
        return false;
    bool invertible = false;
    // A viewport scaled to zero has no inverse; callers then leave the content where it is.
    const QTransform worldToView = v->worldTransform().inverted(&invertible);
    if (!invertible)
        return false;
    out.view = v->rect();
    // QTransform applies the left factor first: content to world, then world to viewport. For a
    // rotated content mapRect gives the enclosing upright rectangle.
    out.content = (c->worldTransform() * worldToView).mapRect(c->rect());
    return true;
}

QPointF ScrollView::offsetIntoBounds(const Bounds& b) const
{
    // Rects are y-up here: top() is the lower edge, bottom() the upper one.
    QPointF offset;
    if (m_horizontal)
        offset.setX(axisOffset(b.view.left(), b.view.right(), b.content.left(), b.content.right(), false));
    if (m_vertical)
        offset.setY(axisOffset(b.view.top(), b.view.bottom(), b.content.top(), b.content.bottom(), true));
    // Rounding residue must become an exact zero, because update takes a nonzero offset as hitting
    // an edge and kills the speed on that axis.
    if (std::abs(offset.x()) < kTiny)
        offset.setX(0);
    if (std::abs(offset.y()) < kTiny)
        offset.setY(0);
    return offset;
}

QPointF ScrollView::moveBy(QPointF delta)
{
    Node* c = content();
    if (!c || !c->parent() || delta.isNull() || !std::isfinite(delta.x()) || !std::isfinite(delta.y()))
        return {};
    bool invertible = false;
    const QTransform worldToParent = c->parent()->worldTransform().inverted(&invertible);
    if (!invertible)
        return {};
    const QTransform viewToParent = node()->worldTransform() * worldToParent;
    // Subtracting the mapped origin cancels the translation and leaves scale and rotation: if the
    // parent is drawn at twice the viewport's scale, a delta of 10 moves the position by 5.
    c->setPosition(c->position() + viewToParent.map(delta) - viewToParent.map(QPointF()));
    return delta;
}

void ScrollView::clampNow()
{
    layoutContent();
    Bounds b;
    if (bounds(b))
        moveBy(offsetIntoBounds(b));
}

QPointF ScrollView::normalizedPosition() const
{
    layoutContent();
    Bounds b;
    if (!bounds(b))
        return {};
    return {axisNormalized(b.view.left(), b.view.width(), b.content.left(), b.content.width()),
            axisNormalized(b.view.top(), b.view.height(), b.content.top(), b.content.height())};
}

void ScrollView::setNormalizedPosition(QPointF position)
{
    setHorizontalNormalizedPosition(position.x());
    setVerticalNormalizedPosition(position.y());
}

void ScrollView::setVerticalNormalizedPosition(double y)
{
    if (std::isnan(y))
        return;
    layoutContent();
    Bounds b;
    if (!bounds(b))
        return;
    // Inverse of axisNormalized: view 0..100, content 400 high and y 1 put the lower edge at -300,
    // so the upper edges meet. For content shorter than the view this is negative, and clampNow
    // settles the place.
    const double hidden = b.content.height() - b.view.height();
    moveBy({0, b.view.top() - std::clamp(y, 0.0, 1.0) * hidden - b.content.top()});
    m_velocity.setY(0);
    clampNow();
}

void ScrollView::setHorizontalNormalizedPosition(double x)
{
    if (std::isnan(x))
        return;
    layoutContent();
    Bounds b;
    if (!bounds(b))
        return;
    const double hidden = b.content.width() - b.view.width();
    moveBy({b.view.left() - std::clamp(x, 0.0, 1.0) * hidden - b.content.left(), 0});
    m_velocity.setX(0);
    clampNow();
}

QPointF ScrollView::viewDelta(const PointerEvent& event) const
{
    // Converting both ends of the step and subtracting leaves only the viewport's scale and
    // rotation in the result.
    const QPointF d = node()->worldToLocal(event.position) - node()->worldToLocal(event.position - event.delta);
    return {m_horizontal ? d.x() : 0, m_vertical ? d.y() : 0};
}

void ScrollView::onBeginDrag(const PointerEvent& event)
{
    // Set before the call below, since onDrag ignores events while this is false.
    m_dragging = true;
    m_dragMoved = {};
    m_velocity = {};
    // Catch up with the distance the pointer went before it counted as a drag, so the
    // content stays under the finger; this event's own step follows as a drag.
    const QPointF before = event.position - event.delta;
    // Pressed at 100 and now at 112 with a step of 4: this call covers the 8 up to 108.
    onDrag(PointerEvent{event.pointerId, before, event.pressPosition, before - event.pressPosition});
}

void ScrollView::onDrag(const PointerEvent& event)
{
    if (!m_dragging)
        return;
    Node* c = content();
    if (!c)
        return;
    Bounds before;
    const bool had = bounds(before);
    moveBy(viewDelta(event));
    clampNow();
    Bounds after;
    // Measured after clamping, so pulling against an edge builds up no speed.
    if (had && bounds(after))
        m_dragMoved += after.content.topLeft() - before.content.topLeft();
}

void ScrollView::onEndDrag(const PointerEvent&)
{
    m_dragging = false;
}

void ScrollView::onScroll(const PointerEvent&, QPointF delta)
{
    QPointF move;
    if (m_vertical)
        move.setY(-delta.y() / kWheelNotch * m_sensitivity);
    if (m_horizontal) {
        // A view that scrolls only sideways also takes the ordinary wheel, unless the event has a
        // sideways turn of its own.
        const double turn = delta.x() != 0 || m_vertical ? delta.x() : delta.y();
        move.setX(turn / kWheelNotch * m_sensitivity);
    }
    m_velocity = {};
    moveBy(move);
    clampNow();
}

void ScrollView::awake()
{
    node()->setClipChildren(true);
}

void ScrollView::update(double dt)
{
    if (dt <= 0)
        return;
    if (m_dragging) {
        // Speed follows the drag smoothly, so a flick carries on after release.
        const QPointF now = m_dragMoved / dt;
        // A 0.016 s frame goes 16% of the way to the current speed; the cap prevents overshoot on
        // frames longer than 0.1 s. Holding the pointer still feeds in zeros, so the speed fades
        // before release.
        m_velocity += (now - m_velocity) * std::min(1.0, dt * 10);
        m_dragMoved = {};
        return;
    }
    if (!m_inertia || (std::abs(m_velocity.x()) < 1 && std::abs(m_velocity.y()) < 1)) {
        m_velocity = {};
        return;
    }
    moveBy(QPointF(m_horizontal ? m_velocity.x() : 0, m_vertical ? m_velocity.y() : 0) * dt);
    layoutContent();
    Bounds b;
    if (bounds(b)) {
        const QPointF offset = offsetIntoBounds(b);
        if (offset.x() != 0)
            m_velocity.setX(0);
        if (offset.y() != 0)
            m_velocity.setY(0);
        moveBy(offset);
    }
    // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is about
    // 367 after half a second and 135 after one.
    m_velocity *= std::pow(std::clamp(m_deceleration, 0.0, 1.0), dt);
}

void ScrollView::lateUpdate(double)
{
    clampNow();
    const QPointF now = normalizedPosition();
    // m_lastReported starts at (-1, -1), so a view resting at 0 still reports once.
    if (std::abs(now.x() - m_lastReported.x()) > kTiny || std::abs(now.y() - m_lastReported.y()) > kTiny) {
        m_lastReported = now;
        m_onValueChanged.raise(now);
    }
}

void ScrollView::onDisable()
{
    m_dragging = false;
    m_velocity = {};
}

void ScrollView::remapReferences(const CloneMap& map)
{
    m_content = map.map(m_content);
}

} // namespace engine
