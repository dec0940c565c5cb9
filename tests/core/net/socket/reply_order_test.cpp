// Several requests of one command in flight: each reply goes to its own request, oldest first,
// over the real socket; a connection that ends tells every request still waiting.
#include "core/protocol/command_key.h"
#include "core/protocol/command_table.h"
#include "core/net/connection_end.h"
#include "core/net/game_socket.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "tests/core/net/socket/socket_harness.h"
#include "tests/qt_print.h"
#include "tools/scripted_server/frames.h"

namespace net::test {
namespace {

using testsupport::replyWithStatus;
using testsupport::frameWithCode;
using testsupport::successReply;

// The server scripts address a command by this number, while the handler tables use a text key.
// 431 is 1 * 256 + 175, and the key looked up for it below is those two bytes in decimal, "1175".
constexpr quint16 kBalanceChanged = 431;

// Asks the command table at run time, so the tests follow the table when a number changes. The
// first test asserts that the result is above 0 before it scripts the server with it.
quint16 Code(const char* name)
{
    return quint16(protocol::CommandTable::GetInstance().CodeOf(QString::fromLatin1(name)));
}

// Builds a reply with status 1 and one string field, the text that the request's onError should
// get.
QByteArray Refusal(quint16 code, const QString& text)
{
    // The packet serves only to write the field. The reply is addressed by the code given to
    // replyWithStatus, not by this name.
    protocol::OutPacket fields(QStringLiteral("PM.CREATE"));
    fields.WriteString(text);
    return replyWithStatus(code, 1, fields.ToBytes());
}

// Payload for Recorder, which reads it back with ReadByte. The value has to fit one byte; the
// tests use small distinct numbers, so the recorded number tells which reply arrived.
QByteArray OneByte(int value)
{
    return QByteArray(1, char(value));
}

// Keeps one list for results and errors of all requests, so a single comparison checks both which
// request a reply reached and in what order.
class ReplyOrderTest : public SocketTest {
protected:
    // Holds every request of `code` until `count` have come, then answers them with `replies`
    // in one burst, so that all of them are in flight at once.
    void AnswerTogether(quint16 code, int count, QList<QByteArray> replies)
    {
        // These expectations take a request and send nothing back. With count 3, two requests stay
        // unanswered until the third one triggers all the replies. The count must equal the number
        // of requests the test sends, or the burst comes too early or not at all.
        for (int i = 0; i < count - 1; ++i)
            server().expect(code);
        // The replies are captured by value because this runs when the last request arrives, after
        // AnswerTogether has returned.
        server().expect(code, [replies](const testsupport::ReceivedFrame&, testsupport::Session& session) {
            for (const QByteArray& reply : replies)
                session.send(reply);
        });
    }

    // Notes the handler's name and the byte it received: "r2 2" means that the second request got
    // the second reply, and "r2 1" would mean that it took the first one's. The closure keeps a
    // pointer to the fixture, so it must not run after the fixture is gone.
    PacketHandler Recorder(const QString& name)
    {
        return [this, name](protocol::InPacket& p) { seen << name + " " + QString::number(p.ReadByte()); };
    }
    // The word "error" keeps a refusal or a lost connection apart from a reply in the same list.
    ErrorHandler ErrorRecorder(const QString& name)
    {
        return [this, name](const QString& text) { seen << name + " error " + text; };
    }

    // The waits below count its entries, so it has to be cleared before each case that starts
    // anew.
    QStringList seen;
};

TEST_P(ReplyOrderTest, RepliesOfOneCommandReachTheirRequestsInSendOrder)
{
    struct Case {
        const char* name;
        int requests;
        // Per reply: a status byte 0 with one field, or a refusal with its text.
        QList<std::pair<int, QString>> replies;
        QStringList expected;
    };
    // A reply's number is its place in the list, refusals included. In the last case the refusal
    // is number 2, so the third request must record 3; "r3 2" cannot come from a correct run.
    const Case cases[] = {
        {"two", 2, {{0, {}}, {0, {}}}, {"r1 1", "r2 2"}},
        {"three", 3, {{0, {}}, {0, {}}, {0, {}}}, {"r1 1", "r2 2", "r3 3"}},
        {"a refusal in the middle", 3, {{0, {}}, {1, QStringLiteral("Bàn đã đầy")}, {0, {}}},
         {"r1 1", "r2 error Bàn đã đầy", "r3 3"}},
    };
    const quint16 code = Code("PM.CREATE");
    ASSERT_GT(code, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetShell();
        seen.clear();
        QList<QByteArray> replies;
        for (int i = 0; i < c.replies.size(); ++i) {
            const auto& [status, text] = c.replies[i];
            replies << (status == 0 ? successReply(code, OneByte(i + 1)) : Refusal(code, text));
        }
        // The expectations must be in place before the first request goes out.
        AnswerTogether(code, c.requests, replies);
        ASSERT_TRUE(connect());
        for (int i = 1; i <= c.requests; ++i) {
            const QString name = QStringLiteral("r%1").arg(i);
            // The request frames are all the same, so nothing but the order of sending can pair a
            // reply with its request.
            ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PM.CREATE")),
                                                 Recorder(name), {.onError = ErrorRecorder(name)});
        }
        ASSERT_TRUE(StepUntil(m_engine, [&] { return seen.size() == c.expected.size(); })) << seen.join(", ").toStdString();
        // The wait above stops at the expected number of entries. These extra frames give a
        // surplus delivery time to show up and break the comparison.
        Settle(m_engine);
        EXPECT_EQ(seen, c.expected);
        // Each reply, the refusal too, must have used up its request's handler, leaving none under
        // this key.
        EXPECT_FALSE(ServerConnection::Current()->GetSocket().Tables().HasOneShot(protocol::CommandKeyOfCode(code)));
        EXPECT_TRUE(ServerConnection::connected());
    }
}

TEST_P(ReplyOrderTest, AReplyNeverReachesTheLastingHandlerWhileARequestOfThatKeyWaits)
{
    // Two requests release three frames in one burst: two replies with a status byte, then a push
    // without one. The push has to be read differently although it has the same code and comes
    // right behind them.
    AnswerTogether(kBalanceChanged, 2,
                   {successReply(kBalanceChanged, OneByte(1)), successReply(kBalanceChanged, OneByte(2)),
                    frameWithCode(kBalanceChanged, OneByte(9))});
    ASSERT_TRUE(connect());
    ServerConnection* connection = ServerConnection::Current();
    // Registered first, so it is already there when the replies come; only the precedence of
    // waiting requests keeps it from taking them.
    connection->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")), Recorder("lasting"),
                                     QString());
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")), Recorder("r1"));
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")), Recorder("r2"));
    ASSERT_TRUE(StepUntil(m_engine, [&] { return seen.size() == 3; }));
    // The push after both replies carries no status byte: its first byte is the field.
    EXPECT_EQ(seen, QStringList({"r1 1", "r2 2", "lasting 9"}));
}

TEST_P(ReplyOrderTest, EveryWaitingRequestHearsOnceWhenTheConnectionEnds)
{
    // The connection ends from the server's side, by closing the client's own socket, or by
    // clearing the connected flag alone. The waiting requests must hear the same in all three.
    enum class End { ServerCut, Close, WatchdogClears };
    for (const End end : {End::ServerCut, End::Close, End::WatchdogClears}) {
        SCOPED_TRACE(int(end));
        resetShell();
        seen.clear();
        const quint16 code = Code("PM.CREATE");
        // Expectations without an action: the server takes the three requests and never answers,
        // so they are still waiting when the connection ends.
        server().expect(code);
        server().expect(code);
        server().expect(kBalanceChanged);
        ASSERT_TRUE(connect());
        ServerConnection* connection = ServerConnection::Current();
        // Passed as the owner of the third request and destroyed before the connection ends.
        auto owner = std::make_unique<engine::Object>();
        connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PM.CREATE")), Recorder("r1"),
                            {.onError = ErrorRecorder("r1")});
        connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PM.CREATE")), Recorder("r2"),
                            {.onError = ErrorRecorder("r2")});
        // A request whose screen has gone hears nothing.
        connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")), Recorder("gone"),
                            {.owner = owner.get(), .onError = ErrorRecorder("gone")});
        owner.reset();
        // The end must find the requests in flight. Without this wait it could come before their
        // frames had reached the server.
        ASSERT_TRUE(StepUntil(m_engine, [&] { return server().pendingExpectations() == 0; }));
        switch (end) {
        case End::ServerCut:
            server().stop();
            break;
        case End::Close:
            connection->GetSocket().Close();
            break;
        case End::WatchdogClears:
            ServerConnection::setConnected(false);
            break;
        }
        ASSERT_TRUE(StepUntil(m_engine, [&] { return seen.size() == 2; }));
        Settle(m_engine);
        // The order in which the two requests hear of the end is not part of the check.
        seen.sort();
        EXPECT_EQ(seen, QStringList({"r1 error " + kConnectionLostText, "r2 error " + kConnectionLostText}));
        // 431 has the key "1175". The request without an owner is told nothing, but its handler
        // must still be gone from the table.
        EXPECT_FALSE(connection->GetSocket().Tables().HasOneShot(QStringLiteral("1175")));

        // A request sent on the ended connection is not sent, and hears so at once.
        seen.clear();
        connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PM.CREATE")), Recorder("late"),
                            {.onError = ErrorRecorder("late")});
        ASSERT_TRUE(StepUntil(m_engine, [&] { return !seen.isEmpty(); }));
        Settle(m_engine);
        EXPECT_EQ(seen, QStringList({"late error " + kConnectionLostText}));
        // Only this case stopped the server, so it is started again for the next round's
        // connect().
        if (end == End::ServerCut) {
            ASSERT_TRUE(server().start());
        }
    }
}

// A request sent before the connection opened is lost with its frame; its handler must not wait
// for a reply and take the next request's.
TEST_P(ReplyOrderTest, ARequestSentBeforeTheConnectionOpenedHearsSoAndTakesNoLaterReply)
{
    const quint16 code = Code("PM.CREATE");
    // A single reply is scripted, for the second request. If the early handler were still waiting
    // it would be the oldest, and the list would show "early 1".
    server().expect(code, testsupport::replySuccess(OneByte(1)));
    // Creates the connection without opening it, unlike connect(), so the first request finds no
    // open socket.
    ServerConnection* connection = ServerConnection::CreateConnection();
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PM.CREATE")), Recorder("early"),
                        {.onError = ErrorRecorder("early")});
    // The error has to come before Connect is even called; it does not depend on the connection
    // opening later.
    ASSERT_TRUE(StepUntil(m_engine, [&] { return !seen.isEmpty(); }));
    bool opened = false;
    connection->GetSocket().Connect(screen(QStringLiteral("Lobby")), [&] { opened = true; });
    ASSERT_TRUE(StepUntil(m_engine, [&] { return opened; }));
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PM.CREATE")), Recorder("later"));
    ASSERT_TRUE(StepUntil(m_engine, [&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, QStringList({"early error " + kConnectionLostText, "later 1"}));
    EXPECT_TRUE(ServerConnection::connected());
}

INSTANTIATE_TEST_SUITE_P(Transports, ReplyOrderTest, ::testing::Values(Transport::Plain, Transport::Tls),
                         TransportName);

} // namespace
} // namespace net::test
