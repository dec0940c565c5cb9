#pragma once

#include "engine/log.h"

namespace net {

// The connection's own diagnostics (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcNet)
// Traffic and event log of the log hook: on in debug builds, compiled out of release ones.
Q_DECLARE_LOGGING_CATEGORY(lcTraffic)

} // namespace net
