#include "platform/data_folder.h"

#include "platform/platform_log.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString DataFolder::path() const
{
    const QString where = location();
    if (where.isEmpty()) {
        qCWarning(lcPlatform) << "Data folder: the platform gives no data folder";
        return {};
    }
    const QString absolute = QDir::cleanPath(QFileInfo(where).absoluteFilePath());
    if (!QDir().mkpath(absolute)) {
        qCWarning(lcPlatform) << "Data folder: cannot make" << absolute;
        return {};
    }
    return absolute;
}

QString DataFolder::filePath(const QString& relative) const
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative)) {
        qCWarning(lcPlatform) << "Data folder: refused the entry" << relative;
        return {};
    }
    const QString root = path();
    if (root.isEmpty())
        return {};
    const QString joined = QDir::cleanPath(root + QLatin1Char('/') + relative);
    if (joined != root && !joined.startsWith(root + QLatin1Char('/'))) {
        qCWarning(lcPlatform) << "Data folder: refused the entry" << relative;
        return {};
    }
    return joined;
}

QString DataFolder::subfolderPath(const QString& relative) const
{
    const QString folder = filePath(relative);
    if (folder.isEmpty())
        return {};
    if (!QDir().mkpath(folder)) {
        qCWarning(lcPlatform) << "Data folder: cannot make" << folder;
        return {};
    }
    return folder;
}

} // namespace platform
