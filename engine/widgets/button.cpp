#include "engine/widgets/button.h"

#include "engine/node.h"
#include "engine/widgets/text.h"

namespace engine {

namespace {
std::function<void(const QString&)>& clickSoundPlayer()
{
    static std::function<void(const QString&)> play;
    return play;
}
} // namespace

void Button::setClickSoundPlayer(std::function<void(const QString& clip)> play)
{
    clickSoundPlayer() = std::move(play);
}

void Button::invoke()
{
    if (interactable() && isActiveAndEnabled())
        m_onClick.raise();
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
    // The player's own press sounds; a call of invoke() from code does not.
    if (interactable() && isActiveAndEnabled() && !m_clickSound.isEmpty())
        if (const auto& play = clickSoundPlayer())
            play(m_clickSound);
    invoke();
}

} // namespace engine
