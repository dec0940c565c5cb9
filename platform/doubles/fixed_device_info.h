/*
 * Gives tests a device identity that stays the same until a setter changes it.
 */
#pragma once

#include "platform/device_info.h"

namespace platform {

// For tests: an identity that the test sets.
class FixedDeviceInfo : public DeviceInfo {
public:
    explicit FixedDeviceInfo(QString deviceId = QStringLiteral("00000000-0000-4000-8000-000000000001"),
        PlatformKind kind = PlatformKind::Desktop);

    QString deviceId() const override { return m_deviceId; }
    PlatformKind platformKind() const override { return m_kind; }

    // Nothing is checked here, so the caller keeps the base class's rule that an id is never
    // empty.
    void setDeviceId(const QString& id) { m_deviceId = id; }
    void setPlatformKind(PlatformKind kind) { m_kind = kind; }

private:
    QString m_deviceId;
    PlatformKind m_kind;
};

} // namespace platform
