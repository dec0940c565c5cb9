#include "core/services/sound_button.h"

#include "engine/node.h"
#include "engine/widgets/button.h"

#include "core/services/sound_manager.h"

namespace services {

QString SoundButton::clipName() const
{
    return kindButton == SoundButtonKind::PlayAndAutoPlay ? QStringLiteral("spin") : QStringLiteral("button_click");
}

void SoundButton::awake()
{
    // On a button, the button's own press plays the sound: this only chooses which.
    if (auto* button = node()->getComponent<engine::Button>())
        button->setClickSound(clipName());
}

void SoundButton::onPointerClick(const engine::PointerEvent&)
{
    if (!node()->getComponent<engine::Button>())
        SoundManager::instance().PlayUISound(clipName());
}

} // namespace services
