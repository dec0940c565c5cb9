#include "platform/desktop_push_service.h"

#include "platform/platform_log.h"

#include <QDebug>

namespace platform {

void DesktopPushService::begin(const QString& applicationId, OpenedHandler)
{
    qCInfo(lcPlatform).noquote() << "Push service: none on the desktop, application" << applicationId
                                 << "gets no notifications";
}

void DesktopPushService::endSetUp()
{
    qCInfo(lcPlatform) << "Push service: set-up ended (no notifications on the desktop)";
}

void DesktopPushService::setInFocusDisplay(InFocusDisplay display)
{
    qCInfo(lcPlatform).noquote() << "Push service: notifications in front would show as" << displayName(display);
}

} // namespace platform
