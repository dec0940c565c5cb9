#pragma once

#include <QString>

namespace net::Utils {

// The hook that traffic and events are reported to, with a colour name such as "red".
// It writes nothing unless the "portal.net.traffic" debug category is switched on.
void Log(const QString& value, const QString& colour);

} // namespace net::Utils
