#include "core/net/log_hook.h"

#include "core/net/net_log.h"

namespace net::Utils {

void Log(const QString& value, const QString& colour)
{
    qCDebug(lcTraffic).noquote() << QStringLiteral("[%1] %2").arg(colour, value);
}

} // namespace net::Utils
