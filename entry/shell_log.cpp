/*
 * Defines the shell's log category, whose messages below engine::kLogThreshold are off by default.
 */
#include "entry/shell_log.h"

namespace entry {

Q_LOGGING_CATEGORY(lcShell, "portal.shell", engine::kLogThreshold)

} // namespace entry
