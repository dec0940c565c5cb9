#include "core/ui/draggable_window.h"

#include "engine/engine.h"
#include "engine/node.h"

namespace ui {

void Touchable::onPointerDown(const engine::PointerEvent& event)
{
    if (m_held && engine() && engine()->input().isPressed(m_pointerId))
        return; // one finger per window
    m_held = true;
    m_pointerId = event.pointerId;
    m_pointerPosition = event.position;
    m_addTouching.raise(this);
}

void Touchable::onPointerUp(const engine::PointerEvent& event)
{
    if (m_held && event.pointerId == m_pointerId) {
        m_pointerPosition = event.position;
        release();
    }
}

void Touchable::follow(const engine::PointerEvent& event)
{
    if (m_held && event.pointerId == m_pointerId)
        m_pointerPosition = event.position;
}

void Touchable::release()
{
    m_held = false;
    m_removeTouching.raise(this);
}

void Touchable::onDisable()
{
    // A hidden window gets no release event; let go of it now rather than leave it listed.
    if (m_held)
        release();
}

void Touchable::UpdatePostion()
{
    if (m_touchID < 0 || !m_held || !engine() || !engine()->input().isPressed(m_pointerId))
        return;
    node()->setWorldPosition(m_pointerPosition);
}

} // namespace ui
