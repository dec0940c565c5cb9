#pragma once

#include "platform/data_folder.h"

namespace platform {

// The desktop's per-application data location (on Linux under ~/.local/share).
class DesktopDataFolder : public DataFolder {
protected:
    QString location() const override;
};

} // namespace platform
