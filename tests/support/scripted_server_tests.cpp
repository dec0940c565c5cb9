// The scripted server against a real client socket on the test's main thread, over ws and wss.
#include "tests/support/client_tls.h"
#include "tests/support/script_assertions.h"
#include "tests/support/test_data.h"
#include "tests/support/ws_test_client.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <thread>

namespace testsupport {
namespace {

enum class Transport { Plain, Tls };

// Every test runs once per transport, each time with a fresh server from SetUp().
class ScriptedServerTest : public ::testing::TestWithParam<Transport>
{
protected:
    void SetUp() override
    {
        ServerOptions options;
        if (secure())
            options.tls = testServerTls();
        m_server = std::make_unique<ScriptedServer>(options);
        // A fatal failure in SetUp() makes the test body be skipped, so the tests can rely on a
        // running server.
        ASSERT_TRUE(m_server->start()) << m_server->errorString().toStdString();
    }

    bool secure() const { return GetParam() == Transport::Tls; }

    // An empty optional makes a client without TLS settings; over wss the client has to trust the
    // test CA or the handshake would report certificate errors.
    std::optional<QSslConfiguration> clientTls() const
    {
        return secure() ? std::optional(clientTlsTrustingTestCa()) : std::nullopt;
    }

    std::unique_ptr<WsTestClient> connectedClient()
    {
        auto client = std::make_unique<WsTestClient>(clientTls());
        client->open(m_server->url());
        // ASSERT macros need a function returning void, so a failed connect is only recorded here
        // and the client is returned regardless.
        EXPECT_TRUE(client->waitConnected());
        EXPECT_TRUE(client->sslErrors().isEmpty());
        return client;
    }

    std::unique_ptr<ScriptedServer> m_server;
};

TEST_P(ScriptedServerTest, ClientConnectsOnTheGamePath)
{
    const QUrl url = m_server->url();
    EXPECT_EQ(url.scheme(), secure() ? "wss" : "ws");
    EXPECT_EQ(url.host(), secure() ? "localhost" : "127.0.0.1");
    EXPECT_EQ(url.path(), "/ws/gameServer");
    EXPECT_NE(m_server->port(), 0);

    const auto client = connectedClient();
    // The client's handshake and the server's count are separate events, so the request paths are
    // read only after the count has reached one.
    EXPECT_TRUE(m_server->pumpForConnections(1, 5000));
    EXPECT_EQ(m_server->requestPaths(), QStringList{"/ws/gameServer"});
    // Over ws there is no peer certificate and over wss there must be one, so a wss run cannot
    // pass on an unencrypted connection.
    EXPECT_EQ(client->socket().sslConfiguration().peerCertificate().isNull(), !secure());
}

TEST_P(ScriptedServerTest, LastingRuleAnswersEveryTime)
{
    m_server->on(300, replySuccess(QByteArray("\x05", 1)));
    const auto client = connectedClient();

    client->send(frameWithCode(300, "x"));
    client->send(frameWithCode(300, "y"));
    ASSERT_TRUE(client->waitForBinary(2));
    // One call of on() answers both frames with the same bytes, where an expectation would have
    // been used up by the first.
    EXPECT_EQ(client->binaryMessages(), QList<QByteArray>(2, successReply(300, QByteArray("\x05", 1))));

    const QList<ReceivedFrame> frames = m_server->receivedFrames();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].code, 300);
    EXPECT_EQ(frames[0].body(), "x");
    EXPECT_EQ(frames[1].body(), "y");
    EXPECT_TRUE(scriptSatisfied(*m_server));
}

TEST_P(ScriptedServerTest, ExpectationsInOrderAndUnexpectedFrameRecorded)
{
    m_server->expect(1, replyWith(frameWithCode(1, "one")));
    m_server->expect(2, replyWith(frameWithCode(2, "two")));
    const auto client = connectedClient();

    // The early 2 gets no reply and stays on record as a failure, while the 1 and the second 2
    // meet the script. Three frames sent thus bring two replies.
    client->send(frameWithCode(2));
    client->send(frameWithCode(1));
    client->send(frameWithCode(2));
    ASSERT_TRUE(m_server->pumpForExpectations(5000));
    // Met expectations only show that the server has matched the frames; the replies still have to
    // reach the client, so they are waited for separately.
    ASSERT_TRUE(client->waitForBinary(2));
    EXPECT_EQ(client->binaryMessages(), QList<QByteArray>({frameWithCode(1, "one"), frameWithCode(2, "two")}));

    const QStringList failures = m_server->failures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("unexpected frame 2")) << failures[0].toStdString();
    // The queue is empty by now, so it is the recorded failure alone that keeps the script from
    // being satisfied.
    EXPECT_FALSE(scriptSatisfied(*m_server));
}

TEST_P(ScriptedServerTest, PushReachesEveryClient)
{
    const auto first = connectedClient();
    const auto second = connectedClient();
    // Both clients must be counted before the push, or it could go out while one of them is still
    // being accepted.
    ASSERT_TRUE(m_server->pumpForConnections(2, 5000));

    m_server->push(frameWithCode(900, "news"));
    ASSERT_TRUE(first->waitForBinary(1));
    ASSERT_TRUE(second->waitForBinary(1));
    EXPECT_EQ(first->binaryMessages(), QList<QByteArray>{frameWithCode(900, "news")});
    EXPECT_EQ(second->binaryMessages(), QList<QByteArray>{frameWithCode(900, "news")});
}

TEST_P(ScriptedServerTest, SendRawDeliversMalformedFramesAndPushRefusesThem)
{
    const auto client = connectedClient();
    ASSERT_TRUE(m_server->pumpForConnections(1, 5000));

    // A single byte cannot hold the 16-bit code, so push() records a failure and sends nothing.
    // The one binary message checked below is the copy from sendRaw().
    m_server->push(QByteArray("\x07", 1));
    EXPECT_EQ(m_server->failures().size(), 1);
    m_server->sendRaw(QByteArray("\x07", 1));
    m_server->sendRaw("not binary", MessageKind::Text);
    ASSERT_TRUE(client->waitForBinary(1));
    ASSERT_TRUE(client->waitForText(1));
    EXPECT_EQ(client->binaryMessages(), QList<QByteArray>{QByteArray("\x07", 1)});
    EXPECT_EQ(client->textMessages(), QStringList{"not binary"});
}

TEST_P(ScriptedServerTest, MalformedClientFramesAreFailures)
{
    const auto client = connectedClient();
    client->send(QByteArray("\x01", 1));
    client->socket().sendTextMessage("hello");
    // The valid frame goes last on purpose: messages on one connection arrive in order, so once
    // frame 4 is seen the two malformed ones before it have been handled.
    client->send(frameWithCode(4));
    ASSERT_TRUE(m_server->pumpForFrame(4, 5000));
    const QStringList failures = m_server->failures();
    ASSERT_EQ(failures.size(), 3) << failures.join('\n').toStdString();
    EXPECT_TRUE(failures[0].contains("too short"));
    EXPECT_TRUE(failures[1].contains("text message"));
    // Frame 4 is well formed but nothing is scripted for it, which makes it the third failure. It
    // is also the only one of the three messages kept as a received frame.
    EXPECT_TRUE(failures[2].contains("unexpected frame 4"));
    EXPECT_EQ(m_server->receivedFrames().size(), 1);
}

TEST_P(ScriptedServerTest, CloseClientsIsACleanClose)
{
    const auto client = connectedClient();
    ASSERT_TRUE(m_server->pumpForConnections(1, 5000));

    m_server->closeClients(QWebSocketProtocol::CloseCodeGoingAway, "maintenance");
    ASSERT_TRUE(client->waitDisconnected());
    EXPECT_EQ(client->closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
    EXPECT_EQ(client->closeReason(), "maintenance");
    EXPECT_TRUE(client->errors().isEmpty());
    // The closing handshake takes a while to finish, so the count is pumped down to zero here
    // instead of being read at once.
    EXPECT_TRUE(m_server->pumpForConnections(0, 5000));
}

TEST_P(ScriptedServerTest, DropClientsDisconnectsWithoutCloseCode)
{
    const auto client = connectedClient();
    ASSERT_TRUE(m_server->pumpForConnections(1, 5000));

    m_server->dropClients();
    // Read without pumping: the connections must be gone from the count by the time dropClients()
    // returns.
    EXPECT_EQ(m_server->connectionCount(), 0);
    ASSERT_TRUE(client->waitDisconnected());
    // No close frame came: the socket only saw the TCP connection go.
    EXPECT_TRUE(client->errors().contains(QAbstractSocket::RemoteHostClosedError));
    EXPECT_TRUE(client->closeReason().isEmpty());
}

TEST_P(ScriptedServerTest, HandlersCanAnswerOneClientAndCallBackIntoTheServer)
{
    m_server->on(10, [this](const ReceivedFrame& frame, Session& session) {
        // The reply goes out before the push, which fixes the order the asking client sees: its
        // own answer, then the broadcast. The other client gets the broadcast alone.
        session.send(successReply(frame.code));
        m_server->push(frameWithCode(11, "all"));
        // A wait inside a handler is refused: it returns false and leaves the failure checked
        // below, though a frame 10 has just arrived.
        EXPECT_FALSE(m_server->waitForFrame(10, 1000));
    });
    m_server->on(12, [](const ReceivedFrame&, Session& session) { session.drop(); });
    const auto asking = connectedClient();
    const auto other = connectedClient();

    asking->send(frameWithCode(10));
    ASSERT_TRUE(asking->waitForBinary(2));
    ASSERT_TRUE(other->waitForBinary(1));
    EXPECT_EQ(asking->binaryMessages(), QList<QByteArray>({successReply(10), frameWithCode(11, "all")}));
    EXPECT_EQ(other->binaryMessages(), QList<QByteArray>{frameWithCode(11, "all")});
    ASSERT_EQ(m_server->failures().size(), 1);
    EXPECT_TRUE(m_server->failures()[0].contains("waitForFrame() called from a handler"));

    other->send(frameWithCode(12));
    ASSERT_TRUE(other->waitDisconnected());
    // Session::drop() ends only the connection the frame came from, so one of the two clients
    // remains.
    EXPECT_TRUE(asking->isConnected());
    EXPECT_TRUE(m_server->pumpForConnections(1, 5000));
}

TEST_P(ScriptedServerTest, RestartsOnTheSamePort)
{
    const auto client = connectedClient();
    // Read before stop() so that the port of the second start can be compared with it.
    const quint16 port = m_server->port();
    m_server->stop();
    EXPECT_FALSE(m_server->isRunning());
    ASSERT_TRUE(client->waitDisconnected());
    EXPECT_EQ(m_server->connectionCount(), 0);

    ASSERT_TRUE(m_server->start()) << m_server->errorString().toStdString();
    EXPECT_EQ(m_server->port(), port);
    const auto again = connectedClient();
    EXPECT_TRUE(again->isConnected());
    // The accepted total carries over a restart, one client before it and one after, while the
    // count of open connections went back to 0.
    EXPECT_EQ(m_server->acceptedConnectionCount(), 2);
}

// A client on its own thread: the test thread blocks in the waits and pumps nothing.
TEST_P(ScriptedServerTest, BlockingWaitsNeedNoEventsOnTheWaitingThread)
{
    m_server->on(20, replySuccess());
    const QUrl url = m_server->url();
    const auto tls = clientTls();
    // Written on the client thread and read here only after join(), so it needs no lock.
    QByteArray reply;
    // A plain thread, so join() also waits for its thread-local TLS state to be freed.
    std::thread clientThread([&] {
        QWebSocket socket;
        if (tls)
            socket.setSslConfiguration(*tls);
        // A plain std::thread runs no Qt event loop, and without one the socket would neither
        // connect nor deliver its signals.
        QEventLoop loop;
        QObject::connect(&socket, &QWebSocket::connected, &loop, [&] { socket.sendBinaryMessage(frameWithCode(20)); });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, &loop, [&](const QByteArray& m) { reply = m; });
        QObject::connect(&socket, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
        // Ends the loop after ten seconds even if no connection is ever made, so that join()
        // cannot hang the test.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        socket.open(url);
        loop.exec();
    });

    EXPECT_TRUE(m_server->waitForConnections(1, 5000));
    const auto frame = m_server->waitForFrame(20, 5000);
    // Closing from the server raises disconnected() on the client, which quits its loop and lets
    // the thread end.
    m_server->closeClients();
    EXPECT_TRUE(m_server->waitForConnections(0, 5000));
    clientThread.join();
    // Checked only after the join: an earlier return would destroy a running thread that still
    // refers to these locals.
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->bytes, frameWithCode(20));
    EXPECT_EQ(reply, successReply(20));
}

// The generator names the runs Ws and Wss, so a failure shows its transport instead of an index.
INSTANTIATE_TEST_SUITE_P(Transports, ScriptedServerTest, ::testing::Values(Transport::Plain, Transport::Tls),
                         [](const auto& info) { return info.param == Transport::Tls ? "Wss" : "Ws"; });

} // namespace
} // namespace testsupport
