#include "core/net/net_log.h"

namespace net {

Q_LOGGING_CATEGORY(lcTraffic, "portal.net.traffic")

} // namespace net
