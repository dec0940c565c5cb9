/*
 * Turns a display setting into the fixed words that RecordingPushService writes in its record.
 */
#include "platform/push_service.h"

namespace platform {

QString PushService::displayName(InFocusDisplay display)
{
    switch (display) {
    case InFocusDisplay::None:
        return QStringLiteral("none");
    case InFocusDisplay::InAppAlert:
        return QStringLiteral("in-app alert");
    case InFocusDisplay::Notification:
        return QStringLiteral("notification");
    }
    // Reached only by a value outside the named ones, such as a cast integer.
    return QStringLiteral("unknown");
}

} // namespace platform
