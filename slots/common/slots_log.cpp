#include "slots/common/slots_log.h"

namespace slots {

Q_LOGGING_CATEGORY(lcSlots, "portal.slots", engine::kLogThreshold)

} // namespace slots
