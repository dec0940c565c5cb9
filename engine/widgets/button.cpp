#include "engine/widgets/button.h"

#include "engine/node.h"
#include "engine/widgets/text.h"

namespace engine {

void Button::invoke()
{
    if (m_interactable && isActiveAndEnabled())
        m_onClick.invoke();
}

void Button::setInteractable(bool on)
{
    if (m_interactable == on)
        return;
    m_interactable = on;
    if (!on)
        m_pressedBy.reset();
    refreshLook();
}

void Button::setTargetGraphic(Graphic* graphic)
{
    m_look.setTarget(graphic);
    refreshLook();
}

Text* Button::caption() const
{
    return node() ? node()->getComponentInChildren<Text>(true) : nullptr;
}

void Button::setCaption(const QString& text)
{
    if (Text* t = caption())
        t->setText(text);
}

void Button::refreshLook()
{
    using State = SelectableLook::State;
    if (!node())
        return;
    m_look.apply(node(), !m_interactable ? State::Disabled : isPressed() ? State::Pressed : State::Normal);
}

void Button::onPointerDown(const PointerEvent& event)
{
    if (!m_interactable || m_pressedBy)
        return;
    m_pressedBy = event.pointerId;
    refreshLook();
}

void Button::onPointerUp(const PointerEvent& event)
{
    if (m_pressedBy != event.pointerId)
        return;
    m_pressedBy.reset();
    refreshLook();
}

void Button::onPointerClick(const PointerEvent&)
{
    invoke();
}

void Button::onDisable()
{
    // A button hidden mid-press must not come back darkened.
    m_pressedBy.reset();
    refreshLook();
}

} // namespace engine
