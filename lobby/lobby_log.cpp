#include "lobby/lobby_log.h"

namespace lobby {

Q_LOGGING_CATEGORY(lcLobby, "portal.lobby", engine::kLogThreshold)

} // namespace lobby
