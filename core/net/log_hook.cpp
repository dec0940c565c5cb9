#include "core/net/log_hook.h"

#include "core/net/net_log.h"

namespace Utils {

void Log(const QString& value, const QString& colour)
{
#ifdef NDEBUG
    // A release build keeps traffic and player data out of every log.
    Q_UNUSED(value);
    Q_UNUSED(colour);
#else
    qCDebug(net::lcTraffic).noquote() << QStringLiteral("[%1] %2").arg(colour, value);
#endif
}

bool LogOn()
{
#ifdef NDEBUG
    return false;
#else
    return net::lcTraffic().isDebugEnabled();
#endif
}

} // namespace Utils
