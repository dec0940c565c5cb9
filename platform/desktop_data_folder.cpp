#include "platform/desktop_data_folder.h"

#include <QStandardPaths>

namespace platform {

QString DesktopDataFolder::location() const
{
    // Read each time: the application and organisation names may be set after start-up.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace platform
