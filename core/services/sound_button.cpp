#include "core/services/sound_button.h"

#include "core/services/sound_manager.h"

namespace services {

QString SoundButton::clipName() const
{
    return kindButton == SoundButtonKind::PlayAndAutoPlay ? QStringLiteral("spin") : QStringLiteral("button_click");
}

void SoundButton::onPointerClick(const engine::PointerEvent&)
{
    SoundManager::instance().PlayUISound(clipName());
}

} // namespace services
