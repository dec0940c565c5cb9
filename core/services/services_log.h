#pragma once

#include "engine/log.h"

namespace services {

// App state, sound and the shown balance (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcServices)

} // namespace services
