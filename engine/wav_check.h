#pragma once

#include <QString>

namespace engine {

// Whether the file is a whole PCM WAV: header, format and a data chunk that the file really
// holds. Qt's sample loader waits forever on a cut file, and destroying the sound effect that
// asked for it then hangs the caller, so cut files never reach it.
bool isCompleteWav(const QString& path);

} // namespace engine
