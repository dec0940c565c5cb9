/*
 * Defines the built-in application id and version; a build can supply its own PORTAL_APP_VERSION.
 */
#include "platform/device_info.h"

#ifndef PORTAL_APP_VERSION
#define PORTAL_APP_VERSION "0.1.0"
#endif

namespace platform {

const char* const DeviceInfo::DefaultApplicationId = "com.gameportal.client";
const char* const DeviceInfo::DefaultApplicationVersion = PORTAL_APP_VERSION;

} // namespace platform
