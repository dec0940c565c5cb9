#include "core/net/identification.h"

#include <QCoreApplication>

namespace net::Utils {

QString ProductVersionTag()
{
    return QStringLiteral("ZUDUZUD2");
}

QString AppVersion()
{
    return QCoreApplication::applicationVersion();
}

QString PlatformName()
{
    return QStringLiteral("android");
}

} // namespace net::Utils
