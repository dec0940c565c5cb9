#include "core/protocol/protocol_log.h"

namespace protocol {

// Qt Core only, so the threshold of engine/log.h is written out: debug is off in a release build.
#ifdef NDEBUG
Q_LOGGING_CATEGORY(lcPacket, "portal.net.packet", QtInfoMsg)
#else
Q_LOGGING_CATEGORY(lcPacket, "portal.net.packet")
#endif

} // namespace protocol
