#pragma once

#include <QStringList>
#include <QUrl>

namespace net {
class ServerConnection;
}

namespace entry {

// The hosts of the pages the game server handed out on the current connection (the captcha,
// activation and lost-password pages): the account web view shows https pages on them, and
// lets their pages fetch from them, as it does for the operator's own hosts. A new connection,
// or none, starts with no host.
class AccountWebViewHosts {
public:
    // Keeps the page's host; only an https page with a host and no user name in front counts.
    // False (and nothing kept) for any other address.
    bool remember(const QUrl& page);
    QStringList handedOut();

private:
    // Forgets the hosts of a connection that is no longer the live one.
    void follow();

    const net::ServerConnection* m_connection = nullptr;
    QStringList m_hosts;
};

} // namespace entry
