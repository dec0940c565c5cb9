// The game connection verifies the server's certificate: a bad one is refused and ends in the
// disconnect panel; the good one passes only through a trusted authority.
#include "core/net/connection_end.h"
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/net/tls_trust.h"
#include "tests/core/net/socket/socket_harness.h"
#include "tests/support/test_data.h"
#include "tools/scripted_server/scripted_server.h"

#include <QSslCertificate>

namespace net::test {
namespace {

// Not built on SocketTest, because each case needs its own server certificate and its own set of
// trusted authorities. Tear-down keeps the same order: the connection is dropped first, then the
// engine runs two more frames.
class TlsRefusalTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ServerConnection::Reset();
        ServerConnection::setGameServerHost(QString());
        StepFrames(m_engine, 2);
    }
    engine::Engine m_engine;
};

TEST_F(TlsRefusalTest, EachBadCertificateIsRefusedAndEndsInTheDisconnectPanel)
{
    // Holds the certificate the server presents, whether the test CA is trusted, and a piece of
    // the log text that names the reason.
    struct Case {
        const char* certificate;
        bool trustTestCa;
        const char* logged;
    };
    // The first three rows trust the test CA, so the fault lies in the certificate itself. The
    // last one clears the added authorities, so the refusal comes from the missing issuer.
    const Case cases[] = {
        {"selfsigned", true, "self-signed"},
        {"expired", true, "expired"},
        {"wronghost", true, "host name"},
        {"server", false, "issuer certificate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.certificate);
        // A new shell and log for each row, so the panel count starts at 0 and a reason logged for
        // an earlier row cannot satisfy this one.
        RecordingShell shell;
        LogCatcher log;
        if (c.trustTestCa)
            TrustTestCa();
        else
            ClearTrustedCaCertificates();
        testsupport::ScriptedServer server({0, testsupport::testServerTls(QString::fromLatin1(c.certificate))});
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        ServerConnection::setGameServerHost(server.url().toString());
        ServerConnection::CreateConnection();
        bool opened = false;
        ServerConnection::Current()->GetSocket().Connect(m_engine.root().createChild("Lobby"), [&] { opened = true; });

        // The panel is the signal that the attempt has ended; the opened callback must not have
        // run by then.
        ASSERT_TRUE(StepUntil(m_engine, [&] { return shell.disconnectPanels > 0; }));
        EXPECT_FALSE(opened);
        EXPECT_FALSE(ServerConnection::Current()->GetSocket().IsOpen());
        EXPECT_FALSE(ServerConnection::connected());
        // The client gives up during the TLS handshake, so the server never gets a connection to
        // accept.
        EXPECT_EQ(server.acceptedConnectionCount(), 0);
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << log.text();
        // The player is told why: not a lost line but one that could not be trusted.
        EXPECT_EQ(shell.disconnectTexts, QStringList{kInsecureConnectionText});
        // More frames, so that a second panel for the same failure would be counted.
        Settle(m_engine, 50);
        EXPECT_EQ(shell.disconnectPanels, 1);
    }
    // The list of trusted authorities is shared by the whole process, and the last row left it
    // empty.
    TrustTestCa();
}

TEST_F(TlsRefusalTest, TheGoodCertificatePassesThroughTheAddedAuthority)
{
    RecordingShell shell;
    TrustTestCa();
    EXPECT_EQ(TrustedCaCertificates().size(), 1);
    // Adds the certificate that TrustTestCa has already added; the size must stay at 1.
    AddTrustedCaCertificates(QSslCertificate::fromPath(testsupport::testCertPath(QStringLiteral("ca.pem"))));
    EXPECT_EQ(TrustedCaCertificates().size(), 1); // added once
    // With VerifyPeer a certificate that cannot be verified fails the handshake, which the
    // refusals above depend on.
    EXPECT_EQ(ClientTlsConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
    EXPECT_TRUE(ClientTlsConfiguration().caCertificates().contains(TrustedCaCertificates().first()));

    testsupport::ScriptedServer server({0, testsupport::testServerTls()});
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    ServerConnection::setGameServerHost(server.url().toString());
    ServerConnection::CreateConnection();
    bool opened = false;
    ServerConnection::Current()->GetSocket().Connect(m_engine.root().createChild("Lobby"), [&] { opened = true; });
    // Same steps as in the refused cases, but here the callback must run and no panel may open.
    ASSERT_TRUE(StepUntil(m_engine, [&] { return opened; }));
    EXPECT_TRUE(ServerConnection::connected());
    EXPECT_EQ(shell.disconnectPanels, 0);
}

} // namespace
} // namespace net::test
