#pragma once

#include "engine/log.h"

namespace slotgames {

// The slot games (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcSlots)

} // namespace slotgames
