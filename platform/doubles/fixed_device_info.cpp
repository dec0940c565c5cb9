/*
 * Stores the given id and platform kind without checking them.
 */
#include "platform/doubles/fixed_device_info.h"

namespace platform {

FixedDeviceInfo::FixedDeviceInfo(QString deviceId, PlatformKind kind)
    : m_deviceId(std::move(deviceId))
    , m_kind(kind)
{
}

} // namespace platform
