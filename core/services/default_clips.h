#pragma once

#include "core/services/sound_source.h"

#include <QStringList>

namespace services {

// The clips each source starts with: every name the screens and games ask for.
QStringList defaultClips(SoundSource source);

} // namespace services
