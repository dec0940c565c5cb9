/*
 * Moves a window by hanging it under a follower node that tracks the pointer. A press takes the
 * shared lock and reparents the window; drag events only store the pointer position, which
 * DragFollower::update applies once a frame. Release, disabling and destruction all finish in
 * endDrag.
 */
#include "core/ui/window_drag.h"

#include "engine/engine.h"
#include "engine/node.h"

#include <algorithm>
#include <memory>

namespace ui {

namespace {
// The token expires with its object, so a holder that vanished without releasing no longer blocks
// others. The raw pointer is only compared, never dereferenced.
struct Holder {
    std::weak_ptr<const void> alive;
    const engine::Object* object = nullptr;
};
Holder& holder()
{
    static Holder h;
    return h;
}
} // namespace

bool DragLock::isDragging()
{
    return holder().object && !holder().alive.expired();
}

bool DragLock::heldBy(const engine::Object* who)
{
    return isDragging() && holder().object == who;
}

// Succeeds again for the object that already holds the lock.
bool DragLock::take(const engine::Object* who)
{
    if (isDragging() && holder().object != who)
        return false;
    holder() = Holder{who->aliveToken(), who};
    return true;
}

void DragLock::release(const engine::Object* who)
{
    if (holder().object == who)
        holder() = {};
}

// With w = 100 on a 1920 x 1080 screen, y = 1100 gives 980, y = -5 gives 100 and x = 2000 gives
// 1820. The width serves as the inset on both axes.
QPointF DragFollower::held(QPointF p, double w, QSizeF screen)
{
    double x = p.x();
    double y = p.y();
    if (y >= screen.height())
        y = screen.height() - w;
    if (y <= 0)
        y = w;
    if (x > screen.width())
        x = screen.width() - w;
    if (x < 0)
        x = w;
    return {x, y};
}

void DragFollower::update(double)
{
    if (!m_canDrag)
        return;
    node()->setWorldPosition(held(m_pointer, node()->size().width(), engine::Engine::referenceSize()));
}

WindowDrag::WindowDrag(engine::Node* follower, std::function<bool(const engine::Node*)> accepts, int restingIndex)
    : m_follower(follower), m_accepts(std::move(accepts)), m_restingIndex(restingIndex)
{
}

bool WindowDrag::accepted(QPointF pressAt) const
{
    if (!m_accepts)
        return true;
    const engine::Node* pressed = engine() ? engine()->input().hitTest(pressAt) : nullptr;
    // A press that hits no node is judged as one on the window's own node.
    return m_accepts(pressed ? pressed : node());
}

void WindowDrag::onPointerDown(const engine::PointerEvent& event)
{
    engine::Node* follower = m_follower.get();
    if (!follower || m_dragging || !accepted(event.position))
        return;
    // Taken after the other checks, so a press refused by them never leaves the lock held.
    if (!DragLock::take(this))
        return; // another window is moving
    m_dragging = true;
    m_pointerId = event.pointerId;
    follower->setActive(true);
    // Placed before the window joins it; afterwards, this move would carry the window along.
    follower->setWorldPosition(event.position);
    node()->setParent(follower, true);
    if (auto* f = follower->getComponent<DragFollower>()) {
        f->setPointer(event.position);
        f->setCanDrag(true);
    }
}

void WindowDrag::follow(const engine::PointerEvent& event)
{
    if (!m_dragging || event.pointerId != m_pointerId)
        return;
    if (engine::Node* follower = m_follower.get())
        if (auto* f = follower->getComponent<DragFollower>())
            f->setPointer(event.position);
}

void WindowDrag::onPointerUp(const engine::PointerEvent& event)
{
    if (!accepted(event.pressPosition) || event.pointerId != m_pointerId)
        return;
    if (DragLock::heldBy(this) && m_dragging)
        endDrag(true);
}

void WindowDrag::endDrag(bool putBack)
{
    if (!m_dragging)
        return;
    // Cleared before the tree is touched, so an onDisable raised by the changes below finds no
    // drag and returns.
    m_dragging = false;
    m_pointerId = -1;
    DragLock::release(this);
    engine::Node* follower = m_follower.get();
    if (!follower)
        return;
    if (auto* f = follower->getComponent<DragFollower>())
        f->setCanDrag(false);
    if (engine::Node* home = follower->parent(); putBack && home && node()->parent() == follower) {
        node()->setParent(home, true);
        // The count already includes the window: with 5 children and a resting index of 17, it
        // lands at 4, the last place.
        node()->setSiblingIndex(std::min(m_restingIndex, home->childCount() - 1));
    }
    // Hidden only after a window being put back has left it, or the window would go inactive too.
    follower->setActive(false);
}

} // namespace ui
