#pragma once

#include <QString>

namespace platform {

// The application's persistent data folder (downloaded content bundles and the like).
class DataFolder {
public:
    virtual ~DataFolder() = default;

    // Absolute path of the folder, made when missing; empty when it cannot be made.
    QString path() const;

    // Absolute path of an entry inside the folder ("DLC/x.dlc"); empty when the folder cannot be
    // made or the relative path is absolute or climbs out of the folder. Folders on the way are
    // not made.
    QString filePath(const QString& relative) const;

    // As filePath, for a sub-folder ("DLC"), which is made when missing; empty when it cannot be.
    QString subfolderPath(const QString& relative) const;

protected:
    // Where the folder is, or empty when the platform has none.
    virtual QString location() const = 0;
};

} // namespace platform
