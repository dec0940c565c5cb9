#pragma once

#include "slots/common/namespace_guard.h"

#include "engine/log.h"

namespace slots {

// The slot games (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcSlots)

} // namespace slots
