/*
 * Defines the header's two logging categories, both with the engine's log threshold.
 */
#include "core/net/net_log.h"

namespace net {

Q_LOGGING_CATEGORY(lcNet, "portal.net", engine::kLogThreshold)
Q_LOGGING_CATEGORY(lcTraffic, "portal.net.traffic", engine::kLogThreshold)

} // namespace net
