/*
 * Defines the logging category declared in the header, filtered at the engine's threshold.
 */
#include "core/services/services_log.h"

namespace services {

Q_LOGGING_CATEGORY(lcServices, "portal.services", engine::kLogThreshold)

} // namespace services
