/*
 * Defines the shared log category; Qt's logging rules can still override its threshold.
 */
#include "platform/platform_log.h"

namespace platform {

#ifdef NDEBUG
Q_LOGGING_CATEGORY(lcPlatform, "portal.platform", QtInfoMsg)
#else
Q_LOGGING_CATEGORY(lcPlatform, "portal.platform")
#endif

} // namespace platform
