/*
 * Builds the settings by extending a copy of the default configuration, so the process-wide
 * default itself stays unchanged.
 */
#include "tests/support/client_tls.h"

#include "tests/support/test_data.h"

#include <QSslCertificate>

namespace testsupport {

QSslConfiguration clientTlsTrustingTestCa()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(QSslCertificate::fromPath(testCertPath(QStringLiteral("ca.pem")), QSsl::Pem));
    return config;
}

} // namespace testsupport
