/*
 * Builds the server's TLS settings in steps that each end with their own error text: TLS support,
 * certificate chain, key file, key. It does not check that the key belongs to the certificate.
 */
#include "tools/scripted_server/tls_setup.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

namespace testsupport {

namespace {

// Our generated keys are EC; RSA is taken too so any ordinary PEM key works.
QSslKey loadPrivateKey(const QByteArray& pem)
{
    // A key read with the wrong algorithm comes out null, so an RSA file fails the first try and
    // is returned by the second. A null result means that neither fitted.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Ec, QSsl::Rsa}) {
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            return key;
    }
    return {};
}

} // namespace

std::optional<QSslConfiguration> serverTlsConfiguration(const TlsFiles& files, QString* error)
{
    if (!QSslSocket::supportsSsl()) {
        *error = QStringLiteral("TLS is not available in this Qt build");
        return std::nullopt;
    }
    // A missing file and one without a readable certificate both give an empty list, hence the
    // shared message.
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(files.certificateChain, QSsl::Pem);
    if (chain.isEmpty()) {
        *error = QStringLiteral("no certificate in %1").arg(files.certificateChain);
        return std::nullopt;
    }
    QFile keyFile(files.privateKey);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(files.privateKey, keyFile.errorString());
        return std::nullopt;
    }
    const QSslKey key = loadPrivateKey(keyFile.readAll());
    if (key.isNull()) {
        *error = QStringLiteral("no usable private key in %1").arg(files.privateKey);
        return std::nullopt;
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain(chain);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

} // namespace testsupport
