/*
 * Defines the log category shared by the table games.
 */
#include "games/table/games_log.h"

namespace games {

Q_LOGGING_CATEGORY(lcGames, "portal.games", engine::kLogThreshold)

} // namespace games
