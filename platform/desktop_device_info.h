#pragma once

#include "platform/device_info.h"

#include <QByteArray>
#include <QSysInfo>

#include <functional>

namespace platform {

// The desktop's identity. The device id is derived from the system's machine id (keyed hash,
// so the raw machine id never leaves the process); without one, a random id is made once and
// kept in a file of the data folder.
class DesktopDeviceInfo : public DeviceInfo {
public:
    using FolderSource = std::function<QString()>;

    static constexpr const char* IdFileName = "device-id";

    // idFolder gives the folder for the kept id (read when first needed); machineId is the
    // system's own id, empty when it has none.
    explicit DesktopDeviceInfo(FolderSource idFolder, QByteArray machineId = QSysInfo::machineUniqueId());

    QString deviceId() const override;
    PlatformKind platformKind() const override { return PlatformKind::Desktop; }

private:
    QString idFromMachine() const;
    QString idFromFile() const;

    FolderSource m_idFolder;
    QByteArray m_machineId;
    mutable QString m_deviceId;
};

} // namespace platform
