// The generated certificates are what they claim: the client accepts the good one only
// through the test CA, and refuses the others for exactly their one fault.
#include "tests/support/client_tls.h"
#include "tests/support/test_data.h"
#include "tests/support/ws_test_client.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

namespace testsupport {
namespace {

// One refusal: the certificate the server shows, whether the client trusts the test CA, and the
// error that must turn up.
struct RefusalCase
{
    const char* certificate;
    bool trustTestCa;
    QSslError::SslError expected;
    // The expected error must be the only one: proves the rest of the certificate is sound.
    bool only;
};

// Text for failure messages; an empty list gives an empty string.
std::string describe(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts.append(error.errorString());
    return texts.join("; ").toStdString();
}

// Looks at both ends: the client must report the expected error, and the server must have accepted
// no connection and received no frame.
TEST(TlsCertificates, ClientRefusesEachBadCertificate)
{
    // The last row serves the good certificate to a client without the test CA, so trust is all
    // that is missing. It does not ask for a single error, because a broken chain can be reported
    // as several.
    const RefusalCase cases[] = {
        {"selfsigned", true, QSslError::SelfSignedCertificate, true},
        {"expired", true, QSslError::CertificateExpired, true},
        {"wronghost", true, QSslError::HostNameMismatch, true},
        {"server", false, QSslError::UnableToGetLocalIssuerCertificate, false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.certificate);
        ScriptedServer server({0, testServerTls(c.certificate)});
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        WsTestClient client(c.trustTestCa ? clientTlsTrustingTestCa() : QSslConfiguration::defaultConfiguration());
        client.open(server.url());

        // Returns as soon as the attempt fails, so a refusal does not use up the timeout.
        EXPECT_FALSE(client.waitConnected());
        // Also rules out a connection that opened briefly and dropped, which the check above could
        // miss.
        EXPECT_FALSE(client.everConnected());
        const QList<QSslError>& errors = client.sslErrors();
        const bool found = std::any_of(errors.begin(), errors.end(),
                                       [&](const QSslError& e) { return e.error() == c.expected; });
        EXPECT_TRUE(found) << describe(errors);
        if (c.only) {
            EXPECT_EQ(errors.size(), 1) << describe(errors);
        }
        EXPECT_TRUE(client.errors().contains(QAbstractSocket::SslHandshakeFailedError));
        EXPECT_EQ(server.acceptedConnectionCount(), 0);
        EXPECT_TRUE(server.receivedFrames().isEmpty());
    }
}

TEST(TlsCertificates, GoodCertificateNamesLocalhostAndChainsToTheCa)
{
    // fromPath gives an empty list for a file it cannot read; the null certificate returned then
    // is caught by the ASSERTs below.
    const auto load = [](const char* name) {
        const auto certs = QSslCertificate::fromPath(testCertPath(QString::fromLatin1(name) + ".pem"));
        return certs.isEmpty() ? QSslCertificate() : certs.first();
    };
    const QSslCertificate ca = load("ca");
    const QSslCertificate server = load("server");
    ASSERT_FALSE(ca.isNull());
    ASSERT_FALSE(server.isNull());
    // Compares names only, not the signature.
    EXPECT_EQ(server.issuerDisplayName(), ca.subjectDisplayName());
    // A multimap keyed by the kind of entry, so host names and addresses are looked up separately.
    const auto names = server.subjectAlternativeNames();
    EXPECT_TRUE(names.values(QSsl::DnsEntry).contains("localhost"));
    EXPECT_TRUE(names.values(QSsl::IpAddressEntry).contains("127.0.0.1"));
    EXPECT_GT(server.expiryDate(), QDateTime::currentDateTimeUtc());
    EXPECT_LT(load("expired").expiryDate(), QDateTime::currentDateTimeUtc());
    // This pair shows that isSelfSigned tells the two apart, not merely that it answers one way.
    EXPECT_TRUE(load("selfsigned").isSelfSigned());
    EXPECT_FALSE(server.isSelfSigned());
}

TEST(TlsCertificates, StartFailsOnUnusableFiles)
{
    const QString missing = testCertPath("no-such-file.pem");
    const QString notAKey = testCertPath("ca.pem");
    // The first two rows name a file that does not exist. The last two name existing files of the
    // wrong kind, a certificate as the key and a key as the certificate, so the refusal must come
    // from their content.
    const TlsFiles cases[] = {
        {missing, testCertPath("server.key")},
        {testCertPath("server.pem"), missing},
        {testCertPath("server.pem"), notAKey},
        {testCertPath("server.key"), testCertPath("server.key")},
    };
    for (const TlsFiles& files : cases) {
        SCOPED_TRACE(files.certificateChain.toStdString() + " + " + files.privateKey.toStdString());
        ScriptedServer server({0, files});
        EXPECT_FALSE(server.start());
        EXPECT_FALSE(server.isRunning());
        EXPECT_FALSE(server.errorString().isEmpty());
    }
}

} // namespace
} // namespace testsupport
