/*
 * Defines the engine's logging category, with the build's threshold as its default.
 */
#include "engine/log.h"

namespace engine {

Q_LOGGING_CATEGORY(lcEngine, "portal.engine", kLogThreshold)

} // namespace engine
