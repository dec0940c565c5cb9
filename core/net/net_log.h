#pragma once

#include <QLoggingCategory>

namespace net {

// Packet-level diagnostics (the debug string reader).
Q_DECLARE_LOGGING_CATEGORY(lcPacket)

// Traffic and event log of the log hook: on in debug builds, compiled out of release ones.
Q_DECLARE_LOGGING_CATEGORY(lcTraffic)

} // namespace net
