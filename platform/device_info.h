#pragma once

#include "platform/platform_kind.h"

#include <QString>

namespace platform {

// Who and what we are: the device's identifier, the application's identifier and version,
// and the platform kind. The application id and version are settings with built-in defaults.
class DeviceInfo {
public:
    static const char* const DefaultApplicationId; // "com.gameportal.client"
    static const char* const DefaultApplicationVersion; // the project's version

    virtual ~DeviceInfo() = default;

    // Stable for this device across reads and runs; never empty.
    virtual QString deviceId() const = 0;
    virtual PlatformKind platformKind() const = 0;

    QString applicationId() const { return m_applicationId; }
    QString applicationVersion() const { return m_applicationVersion; }
    void setApplicationId(const QString& id) { m_applicationId = id; }
    void setApplicationVersion(const QString& version) { m_applicationVersion = version; }

private:
    QString m_applicationId = QString::fromLatin1(DefaultApplicationId);
    QString m_applicationVersion = QString::fromLatin1(DefaultApplicationVersion);
};

} // namespace platform
