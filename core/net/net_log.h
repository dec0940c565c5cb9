#pragma once

#include <QLoggingCategory>

namespace net {

// Traffic and event log of the log hook: on in debug builds, compiled out of release ones.
Q_DECLARE_LOGGING_CATEGORY(lcTraffic)

} // namespace net
