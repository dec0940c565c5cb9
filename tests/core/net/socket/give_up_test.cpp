// When the connection is given up, and when it ends quietly.
#include "core/net/connection_end.h"
#include "core/net/game_socket.h"
#include "core/net/loom.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "tests/core/net/socket/socket_harness.h"
#include "tests/qt_print.h"
#include "tools/scripted_server/frames.h"

namespace net::test {
namespace {

using testsupport::frameWithCode;
using testsupport::MessageKind;

// Drives a real client connection against a scripted server, once over plain transport and once
// over TLS, and checks how each kind of ending reaches the player. The server misbehaves or the
// client closes, then engine frames are stepped, since the panel is opened from the main thread.
// Failures must end in one disconnect panel with the silence counter at -1, while Close() and
// Reset() must open none. Tests that count panels call Settle() first, so that late socket events
// have a chance to show up.
constexpr quint16 kLogin = 302;

// Adds nothing to SocketTest, but gives these tests a suite name of their own, which the
// instantiation at the end refers to.
class GiveUpTest : public SocketTest {};

TEST_P(GiveUpTest, AnUnreadableFrameGivesTheConnectionUpWithTheDisconnectPanel)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        MessageKind kind;
    };
    // The error text has status 1 and count 9, which needs 18 bytes where two are left. Its length
    // 5 is passed explicitly because the bytes contain zeros, at which a plain C string would end.
    // The last case is 1,048,594 bytes with its code, 18 over 1 MiB.
    const Case cases[] = {
        {"two bytes where a reply needs its status", frameWithCode(kLogin), MessageKind::Binary},
        {"one byte", QByteArray(1, char(1)), MessageKind::Binary},
        {"an error text longer than the frame", frameWithCode(kLogin, QByteArray("\x01\x00\x09\x00\x41", 5)),
         MessageKind::Binary},
        {"a text message", QByteArray("hello"), MessageKind::Text},
        {"a message over 1 MiB", frameWithCode(kLogin, QByteArray((1 << 20) + 16, 'x')), MessageKind::Binary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetShell();
        ASSERT_TRUE(connect());
        bool ran = false;
        ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")),
                                             [&](protocol::InPacket&) { ran = true; });
        // The bad bytes go out only once the server holds the request, so they arrive while a
        // reply is awaited. The two-byte case depends on this: a bare code is a readable frame for
        // a lasting handler.
        ASSERT_TRUE(server().pumpForFrame(kLogin, 5000));
        server().sendRaw(c.bytes, c.kind);
        ASSERT_TRUE(StepUntil(m_engine, [&] { return m_shell->disconnectPanels > 0; }));
        EXPECT_FALSE(ServerConnection::connected());
        EXPECT_FALSE(ran);
        // Comparing the whole list also catches a second call, not just a wrong value.
        EXPECT_EQ(m_shell->processing, QList<bool>{false});
        EXPECT_EQ(m_shell->silence, -1);
        EXPECT_TRUE(server().pumpForConnections(0, 5000));
        // Given up once: nothing the dead client still reports opens a second panel.
        Settle(m_engine);
        EXPECT_EQ(m_shell->disconnectPanels, 1);
    }
}

// The body of 1,048,574 bytes plus the two code bytes makes exactly 1 MiB, so a message of that
// size must still pass.
TEST_P(GiveUpTest, AMessageJustUnderTheLimitIsDispatched)
{
    ASSERT_TRUE(connect());
    qsizetype got = 0;
    ServerConnection::Current()->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")),
                                                      [&](protocol::InPacket& p) { got = p.Remaining(); }, QString());
    server().push(frameWithCode(kLogin, QByteArray((1 << 20) - 2, 'x')));
    ASSERT_TRUE(StepUntil(m_engine, [&] { return got > 0; }));
    // Nothing was taken off as a status: with a lasting handler the whole body is left to read,
    // although the same code carries a status when it answers a request.
    EXPECT_EQ(got, (1 << 20) - 2);
    EXPECT_TRUE(ServerConnection::connected());
}

TEST_P(GiveUpTest, TheServerEndingTheConnectionGivesItUp)
{
    // A close handshake and a dropped line reach the client in different ways, yet must look the
    // same to the player.
    enum class How { CloseHandshake, Drop };
    for (const How how : {How::CloseHandshake, How::Drop}) {
        SCOPED_TRACE(how == How::Drop ? "drop" : "close handshake");
        resetShell();
        ASSERT_TRUE(connect());
        if (how == How::Drop)
            server().dropClients();
        else
            server().closeClients();
        ASSERT_TRUE(StepUntil(m_engine, [&] { return m_shell->disconnectPanels > 0; }));
        EXPECT_FALSE(ServerConnection::connected());
        EXPECT_EQ(m_shell->silence, -1);
        EXPECT_EQ(m_shell->disconnectTexts, QStringList{kConnectionLostText});
        Settle(m_engine);
        EXPECT_EQ(m_shell->disconnectPanels, 1);
    }
}

TEST_P(GiveUpTest, CloseStaysQuiet)
{
    // Created before connecting, so the check at the end covers the log of the whole connection.
    LogCatcher log;
    ASSERT_TRUE(connect());
    GameSocket& socket = ServerConnection::Current()->GetSocket();
    ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")), [](protocol::InPacket&) {});
    StepFrames(m_engine, 1);
    // The counter must be seen running first; otherwise the -1 after Close() would prove nothing.
    ASSERT_EQ(m_shell->silence, 0);
    socket.Close();
    // No frame is stepped after Close(), so the connection state and the counter must change
    // within the call itself.
    EXPECT_FALSE(ServerConnection::connected());
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_EQ(m_shell->silence, -1);
    ASSERT_TRUE(server().pumpForConnections(0, 5000));
    Settle(m_engine);
    EXPECT_EQ(m_shell->disconnectPanels, 0);
    EXPECT_FALSE(log.contains(QStringLiteral("CONNECT FAILED! FROM WS CL")));
}

// Quitting with the connection in use: the server hears a close frame, not a cut line.
TEST_P(GiveUpTest, QuittingSendsACloseFrame)
{
    ASSERT_TRUE(connect());
    ServerConnection::Reset();
    ASSERT_TRUE(server().pumpForConnections(0, 5000));
    // One code in the list means one close frame, and a cut line would leave no such code. No
    // engine frame is stepped after Reset(), because a quitting program may not have another one.
    EXPECT_EQ(server().clientCloseCodes(), QList<int>{QWebSocketProtocol::CloseCodeGoingAway});
    Settle(m_engine);
    EXPECT_EQ(m_shell->disconnectPanels, 0);
}

TEST_P(GiveUpTest, AConnectionThatNeverOpensEndsInTheDisconnectPanel)
{
    ServerConnection::CreateConnection();
    // The server stops before Connect() is called, so the attempt finds nobody listening.
    server().stop();
    bool opened = false;
    ServerConnection::Current()->GetSocket().Connect(screen(), [&] { opened = true; });
    ASSERT_TRUE(StepUntil(m_engine, [&] { return m_shell->disconnectPanels > 0; }));
    EXPECT_FALSE(ServerConnection::connected());
    // The routine ended with the connection rather than waiting for ever.
    EXPECT_EQ(m_engine.routines().count(), 0);
    EXPECT_FALSE(opened);
}

TEST_P(GiveUpTest, WithNoShellALostConnectionOnlyLogs)
{
    ASSERT_TRUE(connect());
    // The shell goes away only after the connection is up, so the loss itself is what meets a
    // missing shell.
    m_shell.reset();
    LogCatcher log;
    server().dropClients();
    // With no shell there are no panels to count, so the wait watches the connection state
    // instead.
    ASSERT_TRUE(StepUntil(m_engine, [&] { return !ServerConnection::connected(); }));
    EXPECT_TRUE(log.contains(QStringLiteral("[NO SHELL] disconnect panel")));
}

INSTANTIATE_TEST_SUITE_P(Transports, GiveUpTest, ::testing::Values(Transport::Plain, Transport::Tls), TransportName);

} // namespace
} // namespace net::test
