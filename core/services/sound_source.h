#pragma once

namespace services {

// The sound manager's sources, each with its own list of clips.
enum class SoundSource {
    UI,         // interface sounds
    Background, // the background music
    Effect,     // effect sounds
    Gameplay,   // gameplay sounds (the suggestion list)
    Parallax,   // parallax effect sounds
};

constexpr int kSoundSourceCount = 5;

constexpr int sourceIndex(SoundSource source)
{
    return static_cast<int>(source);
}

} // namespace services
