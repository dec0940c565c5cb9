#pragma once

#include "engine/log.h"

namespace minigames {

// The pop-up mini games (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcMiniGames)

} // namespace minigames
