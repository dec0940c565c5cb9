/*
 * Remembers which pointer holds the widget down and hands the resulting state to m_look through
 * refreshLook, where disabled wins over pressed.
 */
#include "engine/widgets/selectable.h"

#include "engine/node.h"

namespace engine {

void Selectable::setInteractable(bool on)
{
    if (m_interactable == on)
        return;
    m_interactable = on;
    // With the pointer forgotten, its later release matches nothing in onPointerUp, and enabling
    // the widget again shows it unpressed.
    if (!on)
        m_pressedBy.reset();
    refreshLook();
}

void Selectable::setTargetGraphic(Graphic* graphic)
{
    m_look.setTarget(graphic);
    refreshLook();
}

void Selectable::refreshLook()
{
    using State = SelectableLook::State;
    if (node())
        m_look.apply(node(), !m_interactable ? State::Disabled : isPressed() ? State::Pressed : State::Normal);
}

void Selectable::onPointerDown(const PointerEvent& event)
{
    if (!m_interactable || m_pressedBy)
        return;
    m_pressedBy = event.pointerId;
    refreshLook();
}

void Selectable::onPointerUp(const PointerEvent& event)
{
    if (m_pressedBy != event.pointerId)
        return;
    m_pressedBy.reset();
    refreshLook();
}

void Selectable::releasePress()
{
    m_pressedBy.reset();
    refreshLook();
}

} // namespace engine
