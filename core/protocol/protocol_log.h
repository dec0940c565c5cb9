#pragma once

#include <QLoggingCategory>

namespace protocol {

// Packet-level diagnostics (the debug string reader).
Q_DECLARE_LOGGING_CATEGORY(lcPacket)

} // namespace protocol
