/*
 * Two of the texts are constants; the version is asked of the device layer on each call.
 */
#include "core/net/identification.h"

#include "platform/services.h"

namespace Utils {

QString ProductVersionTag()
{
    return QStringLiteral("ZUDUZUD2");
}

QString AppVersion()
{
    return platform::services().deviceInfo().applicationVersion();
}

QString PlatformName()
{
    return QStringLiteral("android");
}

} // namespace Utils
