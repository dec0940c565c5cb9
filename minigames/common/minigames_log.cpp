/*
 * Defines the logging category that the mini games' messages go through.
 */
#include "minigames/common/minigames_log.h"

namespace minigames {

Q_LOGGING_CATEGORY(lcMiniGames, "portal.minigames", engine::kLogThreshold)

} // namespace minigames
