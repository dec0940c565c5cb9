/*
 * Converts between stored flags and switches of opposite sense: 1 in the store means muted, true
 * in the service means on. Any nonzero stored value loads as off.
 */
#include "core/services/sound_switches.h"

#include "core/services/sound_manager.h"

#include "engine/preferences.h"

namespace services::SoundSwitches {

void load(SoundManager& sound)
{
    sound.setIsEnableMusic(engine::Preferences::getInt(kMuteKey, 0) == 0);
    sound.setIsEnableBGM(engine::Preferences::getInt(kMuteBackgroundKey, 0) == 0);
}

void store(const SoundManager& sound)
{
    engine::Preferences::setInt(kMuteKey, sound.isEnableMusic() ? 0 : 1);
    engine::Preferences::setInt(kMuteBackgroundKey, sound.isEnableBGM() ? 0 : 1);
}

} // namespace services::SoundSwitches
