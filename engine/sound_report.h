#pragma once

#include <QString>
#include <functional>

namespace engine {

// How the sound backend tells of a clip that failed; the clip's name and what went wrong.
using SoundReport = std::function<void(const QString& name, const QString& problem)>;

} // namespace engine
