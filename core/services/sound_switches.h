#pragma once

namespace services {

class SoundManager;

// The two sound switches as the preference store keeps them: "mute" and "mute_bg",
// integers, 1 when muted (a missing key reads as 0).
namespace SoundSwitches {

inline constexpr const char* kMuteKey = "mute";
inline constexpr const char* kMuteBackgroundKey = "mute_bg";

// At start-up: each switch is on exactly when its key holds 0.
void load(SoundManager& sound);
// When the settings close: 1 for a switch that is off, 0 for one that is on.
void store(const SoundManager& sound);

} // namespace SoundSwitches

} // namespace services
