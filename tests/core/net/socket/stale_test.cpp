// A socket that is no longer the current connection is closed, and whatever it still reports
// must not touch the current connection's flag or open the disconnect panel.
#include "core/net/game_socket.h"
#include "core/net/loom.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "tests/core/net/socket/socket_harness.h"
#include "tests/qt_print.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/pump_until.h"

namespace net::test {
namespace {

using testsupport::successReply;

constexpr quint16 kLogin = 302;

// The ways a socket stops being the live connection: a newer one replaces it, it is closed, or the
// connected flag is cleared.
enum class Retired { NewConnection, Close, Watchdog };
// What the old socket still has to report at that moment: a reply followed by a broken frame, or
// the server's close.
enum class Late { ReplyThenUnreadableFrame, ServerClose };

// Adds the two steps the cases share: retiring the current connection, and proving that its
// successor still works.
class StaleSocketTest : public SocketTest {
protected:
    void MakeStale(Retired how)
    {
        switch (how) {
        case Retired::NewConnection:
            // Only creates the successor and does not open it; the test calls Connect on it later.
            ServerConnection::CreateConnection();
            break;
        case Retired::Close:
            ServerConnection::Current()->GetSocket().Close();
            break;
        case Retired::Watchdog:
            ServerConnection::setConnected(false);
            break;
        }
    }

    // A round trip on the current connection.
    bool RoundTrip()
    {
        // Sends one request and waits for its reply; false when none comes before StepUntil times
        // out. The current connection must already be open.
        bool replied = false;
        server().expect(kLogin, testsupport::replySuccess());
        ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")),
                                             [&](protocol::InPacket&) { replied = true; });
        return StepUntil(m_engine, [&] { return replied; });
    }
};

TEST_P(StaleSocketTest, LateNotificationsOfARetiredSocketAreIgnored)
{
    // Three ways to retire times two late reports: six rounds, each with a fresh shell and
    // connection.
    for (const Retired how : {Retired::NewConnection, Retired::Close, Retired::Watchdog}) {
        for (const Late late : {Late::ReplyThenUnreadableFrame, Late::ServerClose}) {
            SCOPED_TRACE(std::to_string(int(how)) + "/" + std::to_string(int(late)));
            resetShell();
            ASSERT_TRUE(connect());
            StepFrames(m_engine, 1);
            bool staleHandlerRan = false;
            // The server takes the request but does not answer, which leaves the handler waiting
            // for the late reply.
            server().expect(kLogin);
            ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")),
                                                 [&](protocol::InPacket&) { staleHandlerRan = true; });
            ASSERT_TRUE(StepUntil(m_engine, [&] { return server().pendingExpectations() == 0; }));
            StepFrames(m_engine, 1);
            // The queue must be empty here, so that the counts awaited below come from the late
            // reports alone.
            ASSERT_EQ(Loom::PendingCount(), 0);

            // What the old client reports reaches the main thread's queue, not yet run...
            if (late == Late::ReplyThenUnreadableFrame) {
                server().push(successReply(kLogin));
                // A raw frame of one byte, too short to hold a two-byte command code. With the
                // reply before it, two entries have to be queued.
                server().sendRaw(QByteArray(1, char(7)));
                // pumpUntil is not given the engine, so the reports gather in the queue without
                // being run. StepUntil would step the engine and deliver them while the socket was
                // still current, and the test would show nothing.
                ASSERT_TRUE(testsupport::pumpUntil([] { return Loom::PendingCount() >= 2; }, 5000));
            } else {
                server().closeClients();
                ASSERT_TRUE(testsupport::pumpUntil([] { return Loom::PendingCount() >= 1; }, 5000));
            }
            // ... when the socket stops being the connection.
            const double silence = m_shell->silence;
            MakeStale(how);
            Settle(m_engine);

            EXPECT_FALSE(staleHandlerRan);
            EXPECT_EQ(m_shell->disconnectPanels, 0);
            if (how == Retired::NewConnection) {
                // The new connection counts as connected from its creation, before it opens; a
                // late report of the old socket must not clear that.
                EXPECT_TRUE(ServerConnection::connected());
                EXPECT_EQ(m_shell->silence, silence);
                bool opened = false;
                ServerConnection::Current()->GetSocket().Connect(screen(), [&] { opened = true; });
                ASSERT_TRUE(StepUntil(m_engine, [&] { return opened; }));
                // The successor has to carry a real request and reply, not just keep its flag.
                EXPECT_TRUE(RoundTrip());
                EXPECT_TRUE(ServerConnection::connected());
                EXPECT_EQ(m_shell->disconnectPanels, 0);
            } else {
                // After Close or the cleared flag there is no successor, so the state must stay
                // disconnected.
                EXPECT_FALSE(ServerConnection::connected());
            }
        }
    }
}

TEST_P(StaleSocketTest, ANewConnectionClosesThePreviousSocket)
{
    ASSERT_TRUE(connect());
    ServerConnection* first = ServerConnection::Current();
    ServerConnection* second = ServerConnection::CreateConnection();
    EXPECT_NE(first, second);
    EXPECT_TRUE(ServerConnection::connected());
    // Waits until the server has no open client left. The accepted count below stays at 1 because
    // the second connection is never opened.
    EXPECT_TRUE(server().pumpForConnections(0, 5000));
    EXPECT_EQ(server().acceptedConnectionCount(), 1);
    Settle(m_engine);
    EXPECT_EQ(m_shell->disconnectPanels, 0);
}

TEST_P(StaleSocketTest, ConnectOnARetiredSocketDoesNothing)
{
    ASSERT_TRUE(connect());
    // The socket is kept by reference and used after Close, which is the case under test.
    GameSocket& socket = ServerConnection::Current()->GetSocket();
    socket.Close();
    ASSERT_TRUE(server().pumpForConnections(0, 5000));
    bool called = false;
    socket.Connect(screen(), [&] { called = true; });
    // Nothing signals that a call had no effect, so the test lets time pass and then checks that
    // neither the callback nor the server saw a connection.
    Settle(m_engine);
    EXPECT_FALSE(called);
    EXPECT_EQ(server().acceptedConnectionCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Transports, StaleSocketTest, ::testing::Values(Transport::Plain, Transport::Tls),
                         TransportName);

} // namespace
} // namespace net::test
