#pragma once

#include <QString>

namespace Utils {

// The hook that traffic and events are reported to, with a colour name such as "red".
// A release build writes nothing; otherwise it writes to the debug log under the category
// "portal.net.traffic" (QT_LOGGING_RULES="portal.net.traffic.debug=false" silences it).
void Log(const QString& value, const QString& colour);
// True when the hook writes: a caller that builds its text asks first, so nothing is built
// for a line nobody reads.
bool LogOn();

} // namespace Utils
