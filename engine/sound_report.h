#pragma once

#include <QString>
#include <functional>

namespace engine {

// How the sound backend tells of a clip that failed; the clip's name and what went wrong.
using SoundReport = std::function<void(const QString& name, const QString& problem)>;

// What the backend reports, under the name "audio", once, on a machine without a sound output:
// no fault, the program plays silently.
inline constexpr const char* kNoSoundOutput = "no sound output on this machine, the program plays silently";

} // namespace engine
