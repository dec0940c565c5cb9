#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace net {

// The TLS settings of the game connection: the system's trusted roots plus any extra
// certificate authorities the process adds (a private deployment's CA, the tests' CA).
// Peers are always verified; certificate errors are never ignored.
void AddTrustedCaCertificates(const QList<QSslCertificate>& certificates);
void ClearTrustedCaCertificates();
QList<QSslCertificate> TrustedCaCertificates();

// The default configuration with the extra authorities added and peer verification on.
QSslConfiguration ClientTlsConfiguration();

} // namespace net
