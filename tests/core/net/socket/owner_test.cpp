// Handlers bound to an owner are never called once the owner is gone, whether it went before
// the frame arrived or between its receipt and its turn on the main thread.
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

using testsupport::frameWithCode;
using testsupport::replyWithStatus;
using testsupport::successReply;

// Registers handlers that belong to a node, destroys the node at a chosen moment and checks that
// no callback of it runs, while the rest of the connection carries on. Receipt and dispatch are
// kept apart: pumpUntil() lets a frame arrive and wait in Loom's queue, and only stepping the
// engine runs it. That gap is where an owner can die with its frame already queued. The handlers
// count into m_calls, which is reset for each combination.
constexpr quint16 kLogin = 302;
// 431 is 1 * 256 + 175, sent as the bytes 1 and 175, hence the key "1175" below; 302 is 1 * 256 +
// 46, hence "146".
constexpr quint16 kBalanceChanged = 431;

// The trace prints these as numbers: "1/2" is a push whose owner dies between receipt and
// dispatch.
enum class Kind { Reply, ErrorReply, Push };
enum class When { BeforeTheFrame, BetweenReceiptAndDispatch };

class OwnerTest : public SocketTest {
protected:
    // Registers a handler of this kind owned by `owner`; calls count into m_calls.
    void Register(Kind kind, engine::Node* owner)
    {
        ServerConnection* c = ServerConnection::Current();
        auto count = [this](protocol::InPacket&) { ++m_calls; };
        if (kind == Kind::Push) {
            c->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")), count, QString(), owner);
            return;
        }
        server().expect(kLogin); // consumed, answered later by hand
        // The error callback counts as well, so an error reply that reaches a dead owner is
        // noticed too.
        c->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")), count,
                   {.owner = owner, .onError = [this](const QString&) { ++m_calls; }});
    }

    static QByteArray Frame(Kind kind)
    {
        switch (kind) {
        case Kind::Reply:
            return successReply(kLogin);
        case Kind::ErrorReply:
            // The text is the count 1 followed by the unit 0x0041, "A". The length 4 is needed
            // because the first byte is zero, which would end a plain C string at once.
            return replyWithStatus(kLogin, 1, QByteArray("\x00\x01\x00\x41", 4));
        case Kind::Push:
            return frameWithCode(kBalanceChanged);
        }
        return {};
    }

    void Destroy(engine::Node* owner)
    {
        // Flushing makes the destruction take effect without a step(), which would also run the
        // queued frame and spoil the case between receipt and dispatch.
        owner->destroy();
        m_engine.flushDestroyed();
    }

    int m_calls = 0;
};

TEST_P(OwnerTest, AGoneOwnersHandlersAreNeverCalled)
{
    for (const When when : {When::BeforeTheFrame, When::BetweenReceiptAndDispatch}) {
        for (const Kind kind : {Kind::Reply, Kind::ErrorReply, Kind::Push}) {
            SCOPED_TRACE(std::to_string(int(when)) + "/" + std::to_string(int(kind)));
            resetShell();
            m_calls = 0;
            ASSERT_TRUE(connect());
            LogCatcher log;
            engine::Node* owner = screen(QStringLiteral("Table"));
            Register(kind, owner);
            // The server must have consumed the request before the reply is pushed by hand. A push
            // registers no expectation, so there is nothing to wait for.
            ASSERT_TRUE(StepUntil(m_engine, [&] { return server().pendingExpectations() == 0; }));
            StepFrames(m_engine, 1);
            // The queue has to be empty here, because the wait below takes any pending action as
            // the sign that the pushed frame has arrived.
            ASSERT_EQ(Loom::PendingCount(), 0);

            if (when == When::BeforeTheFrame)
                Destroy(owner);
            server().push(Frame(kind));
            ASSERT_TRUE(testsupport::pumpUntil([] { return Loom::PendingCount() > 0; }, 5000));
            if (when == When::BetweenReceiptAndDispatch)
                Destroy(owner);
            StepFrames(m_engine, 2);

            EXPECT_EQ(m_calls, 0);
            if (kind == Kind::Reply) {
                EXPECT_EQ(m_shell->silence, -1); // the reply still stops the counter
            }
            if (kind == Kind::ErrorReply) {
                EXPECT_EQ(m_shell->errors, QStringList{QStringLiteral("A")}); // still shown to the player
            }
            if (kind == Kind::Push && when == When::BeforeTheFrame) {
                // With its owner gone before the frame came, the lasting handler counts as absent
                // and the code is logged as unhandled.
                EXPECT_TRUE(log.contains(QStringLiteral("No Handler or Mess with cmd = 1175")));
            }
            // The reply uses up its one-shot entry even though the handler was not called, so it
            // cannot catch a later reply.
            EXPECT_FALSE(ServerConnection::Current()->GetSocket().Tables().HasOneShot(QStringLiteral("146")));
            EXPECT_TRUE(ServerConnection::connected());
            ServerConnection::Current()->RemovePersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")));
        }
    }
}

TEST_P(OwnerTest, ALiveOwnersHandlersRunAndAnotherOwnersDeathDoesNotMatter)
{
    ASSERT_TRUE(connect());
    engine::Node* keeps = screen(QStringLiteral("Lobby2"));
    engine::Node* goes = screen(QStringLiteral("Table"));
    Register(Kind::Push, keeps);
    // Adding 100 tells the two handlers apart: a total of exactly 1 means that only the live
    // owner's handler ran.
    ServerConnection::Current()->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")),
                                                      [this](protocol::InPacket&) { m_calls += 100; }, QString(), goes);
    Destroy(goes);
    server().push(Frame(Kind::Push));
    ASSERT_TRUE(StepUntil(m_engine, [&] { return m_calls == 1; }));
    // Dead owners' lasting handlers are dropped from the table at the next registration.
    EXPECT_TRUE(ServerConnection::Current()->GetSocket().Tables().HasLasting(QStringLiteral("1175")));
    // No handler is registered after `goes` is destroyed, yet its code already reads as having no
    // lasting handler.
    EXPECT_FALSE(ServerConnection::Current()->GetSocket().Tables().HasLasting(QStringLiteral("146")));
}

TEST_P(OwnerTest, TheConnectRoutineEndsWithItsOwner)
{
    ServerConnection::CreateConnection();
    engine::Node* lobby = screen(QStringLiteral("Lobby"));
    bool called = false;
    ASSERT_NE(ServerConnection::Current()->GetSocket().Connect(lobby, [&] { called = true; }), 0u);
    // The owner dies before the server has been pumped for the connection, so the routine is still
    // waiting for the socket to open.
    Destroy(lobby);
    ASSERT_TRUE(server().pumpForConnections(1, 5000));
    Settle(m_engine);
    EXPECT_FALSE(called);
    EXPECT_EQ(m_engine.routines().count(), 0);
    // The owner bounds the routine and its callback, not the socket: the connection still opens
    // and stays usable.
    EXPECT_TRUE(ServerConnection::Current()->GetSocket().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Transports, OwnerTest, ::testing::Values(Transport::Plain, Transport::Tls), TransportName);

} // namespace
} // namespace net::test
