// Replies, error replies, pushes and the silence counter, end to end over ws and wss.
#include "core/net/game_socket.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "tests/core/net/socket/socket_harness.h"
#include "tests/qt_print.h"
#include "tools/scripted_server/frames.h"

#include <QCoreApplication>
#include <QThread>
#include <stdexcept>

namespace net::test {
namespace {

using testsupport::frameWithCode;
using testsupport::replySuccess;
using testsupport::replyWith;
using testsupport::replyWithStatus;
using testsupport::successReply;

// Codes for scripting the server. The handler tables and the log use the two bytes of a code in
// decimal, one after the other: 302 is 1 * 256 + 46, so "146"; 431 is "1175"; 908 is 3 * 256 +
// 140, so "3140".
constexpr quint16 kLogin = 302;
constexpr quint16 kBalanceChanged = 431;
constexpr quint16 kTaixiuBet = 908;

// Fields as the server writes them, without a code.
QByteArray ShortAndText(qint16 value, const QString& text)
{
    protocol::OutPacket fields(QStringLiteral("LOGIN"));
    fields.WriteShort(value);
    fields.WriteString(text);
    return fields.ToBytes();
}

// The bytes carry no code, so the same helper serves replies to other commands, such as the
// refusals of kTaixiuBet.
QByteArray Text(const QString& text)
{
    protocol::OutPacket fields(QStringLiteral("LOGIN"));
    fields.WriteString(text);
    return fields.ToBytes();
}

// Adds nothing to SocketTest but a suite name of its own, under which the tests are instantiated
// for both transports.
class ReplyTest : public SocketTest {};

// Follows one successful reply from the server to the handler, then sends the same command once
// more to show that the handler was used up.
TEST_P(ReplyTest, StatusZeroRunsTheHandlerOnceOnTheMainThreadWithTheFields)
{
    LogCatcher log;
    server().expect(kLogin, replySuccess(ShortAndText(7, QStringLiteral("Xin chào"))));
    ASSERT_TRUE(connect());
    int calls = 0;
    qint16 number = 0;
    QString text;
    bool onMain = false;
    ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")), [&](protocol::InPacket& p) {
        // A counter and not a flag, so that a second run of the handler would be seen.
        ++calls;
        onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
        // Fields have no names on the wire: they must be read in the order ShortAndText wrote
        // them, the number before the text.
        number = qint16(p.ReadShort());
        text = p.ReadString();
    });
    ASSERT_TRUE(StepUntil(m_engine, [&] { return calls > 0; }));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(text, QStringLiteral("Xin chào"));
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(ServerConnection::Current()->GetSocket().Tables().HasOneShot(QStringLiteral("146")));

    // The same reply again finds no handler.
    server().push(successReply(kLogin, ShortAndText(8, QStringLiteral("lần hai"))));
    // The log line shows that the second frame has been dealt with. Checking the count sooner
    // would pass even if the handler were still about to run.
    ASSERT_TRUE(StepUntil(m_engine, [&] { return log.contains(QStringLiteral("No Handler or Mess with cmd = 146")); }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ServerConnection::connected());
    EXPECT_EQ(m_shell->disconnectPanels, 0);
}

TEST_P(ReplyTest, NonZeroStatusGoesToTheErrorRepliesNotTheHandler)
{
    // The shown text is expected twice: in the request's onError and among the shell's errors.
    struct Case {
        quint8 status;
        QString serverText;
        QString shown;
    };
    // The first two texts are replaced by a message for the player, the others pass unchanged. The
    // last differs from the first by its final dot, so a near match is not translated. Statuses 1,
    // 2 and 0xFF all count as errors.
    const Case cases[] = {
        {1, QStringLiteral("NotEnoughAmount"), QStringLiteral("Bạn không đủ Gold.")},
        {1, QStringLiteral("NoSpinAvailable"), QStringLiteral("Số lượt quay của bạn đã hết.")},
        {0xFF, QStringLiteral("Bàn đã đầy"), QStringLiteral("Bàn đã đầy")},
        {2, QStringLiteral("NotEnoughAmount."), QStringLiteral("NotEnoughAmount.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverText.toStdString() + " status " + std::to_string(c.status));
        resetShell();
        server().expect(kTaixiuBet, replyWith(replyWithStatus(kTaixiuBet, c.status, Text(c.serverText))));
        ASSERT_TRUE(connect());
        int handlerCalls = 0;
        QStringList onErrorTexts;
        bool onErrorOnMain = false;
        ServerConnection::Current()->request(
            protocol::OutPacket::HeaderOnly(QStringLiteral("TAIXIU.BET")), [&](protocol::InPacket&) { ++handlerCalls; },
            {.onError = [&](const QString& text) {
                 onErrorTexts << text;
                 onErrorOnMain = QThread::currentThread() == QCoreApplication::instance()->thread();
             }});
        // Waits on the error callback, because the reply handler is expected not to run at all.
        ASSERT_TRUE(StepUntil(m_engine, [&] { return !onErrorTexts.isEmpty(); }));
        EXPECT_EQ(handlerCalls, 0);
        // A whole-list comparison: it also fails when the error is reported twice.
        EXPECT_EQ(onErrorTexts, QStringList{c.shown});
        EXPECT_TRUE(onErrorOnMain);
        EXPECT_EQ(m_shell->errors, QStringList{c.shown});
        EXPECT_FALSE(ServerConnection::Current()->GetSocket().Tables().HasOneShot(QStringLiteral("3140")));
        // The error reply of the tracked request stopped the silence counter.
        EXPECT_EQ(m_shell->silence, -1);
        EXPECT_TRUE(ServerConnection::connected());
        EXPECT_EQ(m_shell->disconnectPanels, 0);
    }
}

// Both kinds of handler wait under one key. The reply goes to the request, and the lasting handler
// gets the next push.
TEST_P(ReplyTest, AOneShotHandlerGoesBeforeTheLastingOneOfTheSameKey)
{
    ASSERT_TRUE(connect());
    ServerConnection* connection = ServerConnection::Current();
    QStringList seen;
    connection->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")),
                                     [&](protocol::InPacket& p) { seen << "lasting " + QString::number(p.ReadByte()); },
                                     QStringLiteral("BALANCE_CHANGED"));
    server().expect(kBalanceChanged, replySuccess(QByteArray(1, char(5))));
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")),
                        [&](protocol::InPacket& p) { seen << "one-shot " + QString::number(p.ReadByte()); });
    // The push is sent only after the reply has been handled, so the one-shot handler is already
    // used up.
    ASSERT_TRUE(StepUntil(m_engine, [&] { return seen.size() == 1; }));
    // The push carries no status byte: its first byte is the field.
    server().push(frameWithCode(kBalanceChanged, QByteArray(1, char(9))));
    ASSERT_TRUE(StepUntil(m_engine, [&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, QStringList({"one-shot 5", "lasting 9"}));

    connection->RemovePersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")));
    LogCatcher log;
    server().push(frameWithCode(kBalanceChanged, QByteArray(1, char(10))));
    // With both handlers gone the frame must end in the log; the list staying at two entries shows
    // that the removed handler did not run.
    ASSERT_TRUE(StepUntil(m_engine, [&] { return log.contains(QStringLiteral("No Handler or Mess with cmd = 1175")); }));
    EXPECT_EQ(seen.size(), 2);
}

// In the recording shell, silence 0 means the count has just started and -1 means it is stopped.
// Its history shows each change in order.
TEST_P(ReplyTest, TheSilenceCounterStartsWithATrackedRequestAndStopsWithItsReply)
{
    server().expect(kLogin, replySuccess());
    ASSERT_TRUE(connect());
    ServerConnection* connection = ServerConnection::Current();
    bool replied = false;
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")), [&](protocol::InPacket&) {
        replied = true;
        // Still counting while the handler runs; stopped right after it.
        EXPECT_EQ(m_shell->silence, 0);
    });
    // StepUntil tests the flag only after a whole step has returned, not in the middle of the
    // handler, so the stop that follows the handler can be checked next.
    ASSERT_TRUE(StepUntil(m_engine, [&] { return replied; }));
    EXPECT_EQ(services::AppState::instance().lastTrackedKey, QStringLiteral("146"));
    EXPECT_EQ(m_shell->silenceHistory, QList<double>({0, -1}));

    // A push starts it again.
    bool pushed = false;
    connection->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")),
                                     [&](protocol::InPacket&) { pushed = true; }, QString());
    // No tracked request is waiting now, so the 0 expected below can only come from this push.
    server().push(frameWithCode(kBalanceChanged));
    ASSERT_TRUE(StepUntil(m_engine, [&] { return pushed; }));
    EXPECT_EQ(m_shell->silence, 0);

    // An untracked request leaves it and the last tracked key alone.
    server().expect(kTaixiuBet, replySuccess());
    bool untracked = false;
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("TAIXIU.BET")), [&](protocol::InPacket&) { untracked = true; },
                        {.track = false});
    ASSERT_TRUE(StepUntil(m_engine, [&] { return untracked; }));
    EXPECT_EQ(m_shell->silence, 0);
    EXPECT_EQ(services::AppState::instance().lastTrackedKey, QStringLiteral("146"));
}

// The reply to the last tracked request stops the counter whatever became of its handler.
TEST_P(ReplyTest, TheTrackedReplyStopsTheCounterEvenWhenItsHandlerDidNotRunOrFailed)
{
    // Three ways for the reply to find no working handler: it throws, its owner is destroyed, or
    // it is empty.
    enum class Fate { Throws, OwnerGone, EmptyHandler };
    for (const Fate fate : {Fate::Throws, Fate::OwnerGone, Fate::EmptyHandler}) {
        SCOPED_TRACE(int(fate));
        resetShell();
        server().expect(kLogin, replySuccess());
        ASSERT_TRUE(connect());
        // Each round passes an owner, but only OwnerGone destroys it early; in the others it lives
        // to the end of the round.
        auto owner = std::make_unique<engine::Object>();
        bool ran = false;
        PacketHandler handler = [&](protocol::InPacket&) {
            ran = true;
            if (fate == Fate::Throws)
                throw std::runtime_error("a handler that fails");
        };
        if (fate == Fate::EmptyHandler)
            handler = nullptr;
        ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")), handler, {.owner = owner.get()});
        // No frame is stepped between the request and this line, so the reply cannot be handled
        // before the owner is gone.
        if (fate == Fate::OwnerGone)
            owner.reset();
        // Waits for the start and the stop of the counter. The handler's own flag would not do,
        // since it stays false in two of the three rounds.
        ASSERT_TRUE(StepUntil(m_engine, [&] { return m_shell->silenceHistory.size() == 2; }));
        EXPECT_EQ(m_shell->silenceHistory, QList<double>({0, -1}));
        EXPECT_EQ(ran, fate == Fate::Throws);
        // A failing handler ends only its own frame: the connection stays up.
        EXPECT_TRUE(ServerConnection::connected());
        EXPECT_EQ(m_shell->disconnectPanels, 0);
    }
}

// The positional entry points mean the options of the same name: register keeps the reply
// handler, track 1 (and only 1) starts the silence counter and awaits the reply.
TEST_P(ReplyTest, RegisterAndTrackArgumentsMeanTheNamedOptions)
{
    // Chooses the call under test: SendWithHandler on the connection or SendOneShot on its socket.
    // Both take the same arguments in the same order.
    enum class Entry { Connection, Socket };
    // The last two fields are the results: whether the handler runs, and the full history of the
    // silence counter, where an empty list means it was never touched.
    struct Case {
        const char* name;
        Entry entry;
        bool registerHandler;
        int track;
        bool handled;
        QList<double> silence;
    };
    const Case cases[] = {
        {"connection, defaults", Entry::Connection, true, 1, true, {0, -1}},
        {"connection, untracked", Entry::Connection, true, 0, true, {}},
        {"connection, track 2 is no tracking", Entry::Connection, true, 2, true, {}},
        {"connection, not registered", Entry::Connection, false, 0, false, {}},
        // Its reply finds no handler waiting, so nothing stops the count.
        {"connection, tracked but not registered", Entry::Connection, false, 1, false, {0}},
        {"socket, defaults", Entry::Socket, true, 1, true, {0, -1}},
        {"socket, not registered", Entry::Socket, false, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetShell();
        // The app state outlives a row. The first row leaves "146" here, and the untracked row
        // after it expects an empty key.
        services::AppState::instance().lastTrackedKey.clear();
        server().expect(kLogin, replySuccess());
        ASSERT_TRUE(connect());
        LogCatcher log;
        bool handled = false;
        const QByteArray frame = protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN"));
        const PacketHandler handler = [&](protocol::InPacket&) { handled = true; };
        if (c.entry == Entry::Connection)
            ServerConnection::Current()->SendWithHandler(frame, handler, c.registerHandler, c.track);
        else
            ServerConnection::Current()->GetSocket().SendOneShot(frame, handler, c.registerHandler, c.track);
        // A row ends in one of two ways: the handler runs, or the reply is logged as having none.
        // Waiting for either lets one loop serve both kinds of row.
        ASSERT_TRUE(StepUntil(m_engine, [&] {
            return handled || log.contains(QStringLiteral("No Handler or Mess with cmd = 146"));
        }));
        // Gives a late change of the counter time to appear before the exact history is compared.
        Settle(m_engine);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(m_shell->silenceHistory, c.silence);
        // The key is remembered for track 1 even when no handler was registered; track 2 leaves it
        // empty just as 0 does.
        EXPECT_EQ(services::AppState::instance().lastTrackedKey, c.track == 1 ? QStringLiteral("146") : QString());
    }
}

// Both commands are treated as pushes nobody listens for: they are logged and cause no traffic.
TEST_P(ReplyTest, PingAndPongAreNeitherSentNorHandled)
{
    ASSERT_TRUE(connect());
    LogCatcher log;
    server().push(frameWithCode(301)); // "PING"
    server().push(frameWithCode(300)); // "PONG"
    // 300 is 1 * 256 + 44, so its key is "144", and 301 gives "145". The wait is for the frame
    // pushed last; the line for the first must be there by then.
    ASSERT_TRUE(StepUntil(m_engine, [&] { return log.contains(QStringLiteral("No Handler or Mess with cmd = 144")); }));
    EXPECT_TRUE(log.contains(QStringLiteral("No Handler or Mess with cmd = 145")));
    Settle(m_engine);
    // No keep-alive of our own, and no answer to the server's.
    EXPECT_TRUE(server().receivedFrames().isEmpty());
    EXPECT_TRUE(ServerConnection::connected());
}

// Runs each test twice, over a plain and over a TLS connection.
INSTANTIATE_TEST_SUITE_P(Transports, ReplyTest, ::testing::Values(Transport::Plain, Transport::Tls), TransportName);

} // namespace
} // namespace net::test
