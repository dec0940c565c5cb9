/*
 * Takes the path as given and keeps it as the location.
 */
#include "platform/doubles/fixed_data_folder.h"

namespace platform {

FixedDataFolder::FixedDataFolder(QString location)
    : m_location(std::move(location))
{
}

} // namespace platform
