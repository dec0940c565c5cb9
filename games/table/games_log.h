#pragma once

#include "engine/log.h"

namespace games {

// Every table game (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcGames)

} // namespace games
