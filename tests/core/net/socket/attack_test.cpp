// What a hostile server can do below the level of whole messages: split a message into
// fragments past the size cap, announce absurd lengths, send empty messages, or stop in the
// middle of a frame. The client gives such a connection up once and cleanly, or, for a stall,
// keeps running and leaves the give-up to the silence watchdog.
#include "core/net/game_socket.h"
#include "core/protocol/in_packet.h"
#include "core/net/loom.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "core/net/socket_worker.h"
#include "core/services/app_state.h"
#include "tests/core/net/socket/attack_server.h"
#include "tests/core/net/socket/socket_harness.h"
#include "tests/qt_print.h"
#include "tools/scripted_server/frames.h"

#include <memory>

namespace net::test {
namespace {

using testsupport::frameWithCode;

constexpr quint16 kLogin = 302;
constexpr quint16 kChatSend = 331;
constexpr qsizetype kCap = qsizetype(SocketWorker::kMaxIncomingBytes);
constexpr qsizetype kKiB = 1024;

QByteArray filler(qsizetype size)
{
    return QByteArray(size, 'x');
}

// A binary message split into fragments of these sizes; the first carries the LOGIN code.
QByteArray fragmented(const QList<qsizetype>& sizes)
{
    QByteArray out;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QByteArray payload = i == 0 ? frameWithCode(kLogin, filler(sizes[i] - 2)) : filler(sizes[i]);
        out += RawWsServer::frame(i == 0 ? RawWsServer::Binary : RawWsServer::Continuation, payload,
                                  i + 1 == sizes.size());
    }
    return out;
}

class AttackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services::AppState::instance().resetAppState();
        ASSERT_TRUE(m_server.listen());
        ServerConnection::setGameServerHost(m_server.url().toString());
    }

    void TearDown() override
    {
        ServerConnection::Reset();
        ServerConnection::setGameServerHost(QString());
        StepFrames(m_engine, 2);
    }

    // A new connection to the raw server, with a LOGIN request waiting for its reply.
    bool connectWithRequest()
    {
        ServerConnection* connection = ServerConnection::CreateConnection();
        engine::Node* owner = m_engine.root().createChild(QStringLiteral("Lobby"));
        connection->GetSocket().Connect(owner);
        if (!StepUntil(m_engine, [&] { return connection->GetSocket().IsOpen() && m_server.upgraded(); }))
            return false;
        connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")), [this](protocol::InPacket&) { ++m_replies; });
        return StepUntil(m_engine, [&] { return m_server.receivedBinaryWithCode(kLogin); });
    }

    engine::Engine m_engine;
    RecordingShell m_shell;
    RawWsServer m_server;
    int m_replies = 0;
};

struct AttackCase {
    const char* name;
    QByteArray bytes;
};

TEST_F(AttackTest, EachAttackGivesTheConnectionUpOnceWithTheDisconnectPanel)
{
    const AttackCase cases[] = {
        {"three fragments adding up past the cap", fragmented({600 * kKiB, 300 * kKiB, 200 * kKiB})},
        {"seventeen fragments of 64 KiB", fragmented(QList<qsizetype>(17, 64 * kKiB))},
        {"fragments reaching the cap by one byte", fragmented({kCap / 2, kCap / 2 - 2, 3})},
        {"a header announcing 2^63 - 1 bytes", RawWsServer::header64(RawWsServer::Binary, 0x7fffffffffffffffull)
                                                     + filler(64)},
        {"a header announcing 2^64 - 1 bytes", RawWsServer::header64(RawWsServer::Binary, ~0ull) + filler(64)},
        {"a header announcing one byte over the cap, no body",
         RawWsServer::header64(RawWsServer::Binary, quint64(kCap) + 1)},
        {"a short frame announced in the 64-bit length form",
         RawWsServer::header64(RawWsServer::Binary, 4) + frameWithCode(kLogin, QByteArray(2, char(0)))},
        {"an empty binary message", RawWsServer::frame(RawWsServer::Binary, {})},
        {"an empty binary message in two empty fragments",
         RawWsServer::frame(RawWsServer::Binary, {}, false) + RawWsServer::frame(RawWsServer::Continuation, {})},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_shell.disconnectPanels = 0;
        m_replies = 0;
        ASSERT_TRUE(connectWithRequest());
        m_server.write(c.bytes);
        ASSERT_TRUE(StepUntil(m_engine, [&] { return m_shell.disconnectPanels > 0; }));
        EXPECT_FALSE(ServerConnection::connected());
        EXPECT_EQ(m_replies, 0);
        EXPECT_EQ(m_shell.silence, -1);
        // The client closes its end too rather than reading on.
        EXPECT_TRUE(StepUntil(m_engine, [&] { return m_server.clientGone(); }));
        Settle(m_engine);
        EXPECT_EQ(m_shell.disconnectPanels, 1);
    }
}

// The limits are on the whole message: fragments that stay within the cap together are one
// ordinary message.
TEST_F(AttackTest, FragmentsWithinTheCapMakeOneMessage)
{
    qsizetype got = -1;
    ASSERT_TRUE(connectWithRequest());
    ServerConnection::Current()->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("CHAT.SEND")),
                                                      [&](protocol::InPacket& p) { got = p.Remaining(); }, QString());
    const QByteArray first = frameWithCode(kChatSend, filler(kCap / 2 - 2));
    m_server.write(RawWsServer::frame(RawWsServer::Binary, first, false)
                   + RawWsServer::frame(RawWsServer::Continuation, filler(kCap / 2 - 8)));
    ASSERT_TRUE(StepUntil(m_engine, [&] { return got >= 0; }));
    EXPECT_EQ(got, kCap - 10);
    EXPECT_TRUE(ServerConnection::connected());
    EXPECT_EQ(m_shell.disconnectPanels, 0);
}

// A frame whose body never comes: the main thread keeps its frames, the socket thread keeps
// sending, the request stays waiting with the silence counter running, and nothing gives the
// connection up on its own (the shell's watchdog does, after its 300 s).
TEST_F(AttackTest, AStalledFrameFreezesNeitherThreadAndLeavesTheRequestCounting)
{
    ASSERT_TRUE(connectWithRequest());
    StepFrames(m_engine, 2);
    ASSERT_EQ(m_shell.silence, 0);
    const QByteArray reply = frameWithCode(kLogin, QByteArray(1, char(0)) + filler(97));
    m_server.write(RawWsServer::frame(RawWsServer::Binary, reply.left(10), true, reply.size()));
    Settle(m_engine, 300);

    bool ran = false;
    Loom::QueueOnMainThread([&] { ran = true; });
    ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("CHAT.SEND")), {},
                                         {.awaitReply = false, .track = false});
    EXPECT_TRUE(StepUntil(m_engine, [&] { return ran && m_server.receivedBinaryWithCode(kChatSend); }));
    EXPECT_TRUE(ServerConnection::connected());
    EXPECT_FALSE(m_server.clientGone());
    EXPECT_EQ(m_replies, 0);
    EXPECT_EQ(m_shell.silence, 0);
    EXPECT_EQ(m_shell.disconnectPanels, 0);

    // The rest of the frame still completes it: the stall was only a slow server.
    m_server.write(reply.mid(10));
    EXPECT_TRUE(StepUntil(m_engine, [&] { return m_replies == 1; }));
    EXPECT_EQ(m_shell.silence, -1);
}

// Closing the connection on purpose in the middle of a stalled frame ends it at once.
TEST_F(AttackTest, CloseDuringAStalledFrameEndsQuietly)
{
    ASSERT_TRUE(connectWithRequest());
    m_server.write(RawWsServer::frame(RawWsServer::Binary, filler(16), true, 4096));
    Settle(m_engine, 100);
    ASSERT_TRUE(ServerConnection::connected());
    ServerConnection::Current()->GetSocket().Close();
    EXPECT_TRUE(StepUntil(m_engine, [&] { return m_server.clientGone(); }));
    Settle(m_engine);
    EXPECT_FALSE(ServerConnection::connected());
    EXPECT_EQ(m_shell.disconnectPanels, 0);
}

} // namespace
} // namespace net::test
