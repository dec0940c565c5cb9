/*
 * Keeps a process-wide list of extra certificate authorities behind one mutex and merges it into
 * the TLS configuration handed to callers. Each configuration is a snapshot: authorities added or
 * cleared later do not change one already built.
 */
#include "core/net/tls_trust.h"

#include <mutex>

namespace net {

namespace {

struct Trust {
    std::mutex lock;
    QList<QSslCertificate> extra;
};

Trust& trust()
{
    static Trust t;
    return t;
}

} // namespace

void AddTrustedCaCertificates(const QList<QSslCertificate>& certificates)
{
    Trust& t = trust();
    std::lock_guard lock(t.lock);
    for (const QSslCertificate& c : certificates)
        if (!c.isNull() && !t.extra.contains(c))
            t.extra.append(c);
}

void ClearTrustedCaCertificates()
{
    Trust& t = trust();
    std::lock_guard lock(t.lock);
    t.extra.clear();
}

QList<QSslCertificate> TrustedCaCertificates()
{
    Trust& t = trust();
    std::lock_guard lock(t.lock);
    return t.extra;
}

QSslConfiguration ClientTlsConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // This is a copy, so the lock is already released when the configuration is extended.
    const QList<QSslCertificate> extra = TrustedCaCertificates();
    if (!extra.isEmpty())
        config.addCaCertificates(extra);
    return config;
}

} // namespace net
