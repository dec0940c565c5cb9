#pragma once

#include <QLoggingCategory>

namespace platform {

// The platform layers: what the desktop stands in for, storage and device faults. How to log
// is written in engine/log.h; this floor depends on Qt alone, so it keeps the same threshold
// here: debug lines are off in a release build.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

} // namespace platform
