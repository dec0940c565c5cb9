#include "engine/widgets/button.h"

#include "engine/node.h"
#include "engine/widgets/text.h"

namespace engine {

void Button::invoke()
{
    if (interactable() && isActiveAndEnabled())
        m_onClick.invoke();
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

void Button::onPointerClick(const PointerEvent&)
{
    invoke();
}

} // namespace engine
