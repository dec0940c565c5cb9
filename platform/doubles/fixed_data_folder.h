#pragma once

#include "platform/data_folder.h"

namespace platform {

// A data folder at a place the owner chooses, e.g. a test's temporary folder.
class FixedDataFolder : public DataFolder {
public:
    explicit FixedDataFolder(QString location);

protected:
    QString location() const override { return m_location; }

private:
    QString m_location;
};

} // namespace platform
