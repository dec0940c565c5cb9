/*
 * Defines the slot games' log category with the engine's common threshold.
 */
#include "slots/common/slots_log.h"

namespace slotgames {

Q_LOGGING_CATEGORY(lcSlots, "portal.slots", engine::kLogThreshold)

} // namespace slotgames
