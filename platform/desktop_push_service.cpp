#include "platform/desktop_push_service.h"

#include <QDebug>

namespace platform {

void DesktopPushService::begin(const QString& applicationId, OpenedHandler)
{
    qInfo().noquote() << "Push service: none on the desktop; application" << applicationId << "not registered";
}

void DesktopPushService::endSetUp()
{
    qInfo() << "Push service: set-up ended (no notifications on the desktop)";
}

void DesktopPushService::setInFocusDisplay(InFocusDisplay display)
{
    qInfo().noquote() << "Push service: notifications in front would show as" << displayName(display);
}

} // namespace platform
