/*
 * Defines the "portal.ui" logging category, with engine::kLogThreshold as its default threshold.
 */
#include "core/ui/ui_log.h"

namespace ui {

Q_LOGGING_CATEGORY(lcUi, "portal.ui", engine::kLogThreshold)

} // namespace ui
