#include "engine/web/web_policy.h"

namespace engine {

bool WebPolicy::isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme();
    return address.isValid() && !address.host().isEmpty()
           && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool WebPolicy::allows(const QUrl& address) const
{
    if (!isWebAddress(address))
        return false;
    if (httpsOnly && address.scheme() != QLatin1String("https"))
        return false;
    // A user name or password in the address could make a listed host a decoy.
    if (!address.userInfo().isEmpty())
        return false;
    const QString host = address.host();
    for (const QString& allowed : hosts)
        if (!allowed.isEmpty() && host.compare(allowed.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace engine
