/*
 * Decides from the address alone whether a page or request is allowed, then adds how a navigation
 * began to choose between loading, handing over and refusing.
 */
#include "engine/web/web_policy.h"

namespace engine {

namespace {

bool listed(const QStringList& hosts, const QString& host)
{
    for (const QString& h : hosts)
        if (const QString trimmed = h.trimmed(); !trimmed.isEmpty() && host.compare(trimmed, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool WebPolicy::isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme();
    return address.isValid() && !address.host().isEmpty()
           && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool WebPolicy::isSecurePage(const QUrl& address)
{
    // A user name or password in the address could make a listed host a decoy.
    return isWebAddress(address) && address.scheme() == QLatin1String("https") && address.userInfo().isEmpty();
}

bool WebPolicy::allows(const QUrl& address) const
{
    // User info is tested here as well, because isSecurePage is not consulted when httpsOnly is
    // false.
    if (!isWebAddress(address) || !address.userInfo().isEmpty())
        return false;
    if (httpsOnly && !isSecurePage(address))
        return false;
    const QString host = address.host();
    return listed(hosts, host) || listed(handedOut, host);
}

WebPolicy::Verdict WebPolicy::judge(const QUrl& address, Navigation how, bool mainFrame, bool byUser) const
{
    // The empty page a frame starts with carries nothing.
    if (allows(address) || address == QUrl(QStringLiteral("about:blank")))
        return Verdict::Load;
    // A clicked main-frame link to an unlisted host opens outside; the same link in a sub-frame,
    // or without recent input, is refused.
    if (mainFrame && byUser && how == Navigation::LinkClicked && isWebAddress(address))
        return Verdict::OpenOutside;
    return Verdict::Refuse;
}

} // namespace engine
