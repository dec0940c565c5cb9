#include "platform/desktop_device_info.h"

#include "platform/platform_log.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSaveFile>
#include <QUuid>

namespace platform {

namespace {

// Fixed per application, so other programs on the same machine see a different id.
const QByteArray MachineIdKey = QByteArrayLiteral("com.gameportal.client/device-id/v1");

bool isWellFormed(const QString& id)
{
    return !QUuid::fromString(id).isNull();
}

} // namespace

DesktopDeviceInfo::DesktopDeviceInfo(FolderSource idFolder, QByteArray machineId)
    : m_idFolder(std::move(idFolder))
    , m_machineId(std::move(machineId))
{
}

QString DesktopDeviceInfo::deviceId() const
{
    if (m_deviceId.isEmpty())
        m_deviceId = m_machineId.isEmpty() ? idFromFile() : idFromMachine();
    return m_deviceId;
}

QString DesktopDeviceInfo::idFromMachine() const
{
    const QByteArray digest = QMessageAuthenticationCode::hash(m_machineId, MachineIdKey, QCryptographicHash::Sha256);
    return QUuid::fromRfc4122(digest.left(16)).toString(QUuid::WithoutBraces);
}

QString DesktopDeviceInfo::idFromFile() const
{
    const QString folder = m_idFolder ? m_idFolder() : QString();
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(IdFileName));

    if (!path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QString kept = QString::fromLatin1(file.read(64)).trimmed();
            if (isWellFormed(kept))
                return kept;
            qCWarning(lcPlatform) << "Device info: the kept device id is malformed, making a new one";
        }
    }

    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSaveFile out(path);
    if (path.isEmpty() || !QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) || out.write(made.toLatin1() + '\n') < 0 || !out.commit())
        qCWarning(lcPlatform) << "Device info: could not keep the device id; it holds for this run only";
    return made;
}

} // namespace platform
