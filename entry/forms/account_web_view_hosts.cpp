/*
 * Keeps a duplicate-free list of lower-case hosts tied to one server connection, which both public
 * calls first check against the live one.
 */
#include "entry/forms/account_web_view_hosts.h"

#include "core/net/server_connection.h"
#include "engine/web/web_policy.h"

namespace entry {

void AccountWebViewHosts::follow()
{
    const net::ServerConnection* live = net::ServerConnection::connected() ? net::ServerConnection::Current() : nullptr;
    if (m_connection == live)
        return;
    m_connection = live;
    m_hosts.clear();
}

bool AccountWebViewHosts::remember(const QUrl& page)
{
    if (!engine::WebPolicy::isSecurePage(page))
        return false;
    // Must run before the append: a later clear for a new connection would drop this page's host
    // too.
    follow();
    const QString host = page.host().toLower();
    if (!m_hosts.contains(host))
        m_hosts.append(host);
    return true;
}

QStringList AccountWebViewHosts::handedOut()
{
    follow();
    return m_hosts;
}

} // namespace entry
