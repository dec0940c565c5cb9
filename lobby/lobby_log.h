#pragma once

#include "engine/log.h"

namespace lobby {

// The lobby, its road to a logged-in player and the table list (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcLobby)

} // namespace lobby
