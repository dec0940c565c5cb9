#include "core/protocol/protocol_log.h"

namespace protocol {

Q_LOGGING_CATEGORY(lcPacket, "portal.net.packet")

} // namespace protocol
