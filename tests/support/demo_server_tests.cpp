/*
 * Tests the demo server at three levels: option parsing as a plain function, the rules and the
 * logger inside the test process, and the built executable as a child process. The tests that
 * serve requests talk through WsTestClient and compare whole binary frames, code and status
 * included. Rules go in before the server starts, and a client opens only once the server's
 * address is known. Waits on the child process carry a time limit, so a hung server fails the test
 * instead of blocking it.
 */
#include "tests/support/script_assertions.h"
#include "tests/support/ws_test_client.h"
#include "tools/demo_server/demo_options.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/frame_logger.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/pump_until.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace testsupport {
namespace {

// A row of the parser's table; `port` and `tls` are compared only when `valid` is true, so refused
// rows just fill them in.
struct OptionsCase
{
    QStringList args;
    bool valid;
    quint16 port;
    bool tls;
};

TEST(DemoServer, ParsesOptions)
{
    // The refused ports sit just outside a quint16: 65536 is one too high and -1 one too low.
    // "--tls" takes a certificate chain and a key, so a single file name is refused, as is an
    // option left without its value.
    const OptionsCase cases[] = {
        {{}, true, 8765, false},
        {{"--port", "9001"}, true, 9001, false},
        {{"--port", "0"}, true, 0, false},
        {{"--tls", "c.pem", "k.pem", "--port", "1"}, true, 1, true},
        {{"--port"}, false, 0, false},
        {{"--port", "65536"}, false, 0, false},
        {{"--port", "-1"}, false, 0, false},
        {{"--port", "http"}, false, 0, false},
        {{"--tls", "c.pem"}, false, 0, false},
        {{"--verbose"}, false, 0, false},
    };
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QString error;
        const auto options = demo::parseDemoOptions(c.args, &error);
        // Has to be an ASSERT: the checks below dereference `options`, which is empty after a
        // refused parse.
        ASSERT_EQ(options.has_value(), c.valid);
        if (!c.valid) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(options->port, c.port);
        ASSERT_EQ(options->tls.has_value(), c.tls);
        if (c.tls) {
            EXPECT_EQ(options->tls->certificateChain, "c.pem");
            EXPECT_EQ(options->tls->privateKey, "k.pem");
        }
    }
}

// The web side listens on the port after the game's unless told; with any free game port,
// on any free port too.
TEST(DemoServer, WebPortFollowsTheGamePortUnlessGiven)
{
    struct Row {
        QStringList args;
        bool valid;
        quint16 webPort;
    };
    // Port 65535 has no successor in 16 bits, so its web port falls back to 0, any free port. Game
    // port 0 also gives 0 and not 1, because it names no real port to count from.
    const Row rows[] = {
        {{}, true, 8766},
        {{"--port", "9000"}, true, 9001},
        {{"--port", "0"}, true, 0},
        {{"--port", "65535"}, true, 0},
        {{"--port", "9000", "--web-port", "7000"}, true, 7000},
        {{"--web-port", "0"}, true, 0},
        {{"--web-port"}, false, 0},
        {{"--web-port", "65536"}, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        QString error;
        const auto options = demo::parseDemoOptions(row.args, &error);
        ASSERT_EQ(options.has_value(), row.valid);
        if (options) {
            EXPECT_EQ(demo::webPortOf(*options), row.webPort);
        }
    }
}

TEST(DemoServer, DefaultRulesAnswerAnyRequestWithEmptySuccess)
{
    ScriptedServer server;
    demo::addAllRules(server);
    ASSERT_TRUE(server.start());
    WsTestClient client;
    client.open(server.url());
    ASSERT_TRUE(client.waitConnected());

    // Codes no area's rule set answers ("PING" and a code outside the table).
    client.send(frameWithCode(301, "fields"));
    client.send(frameWithCode(7));
    ASSERT_TRUE(client.waitForBinary(2));
    // Replies are expected in the order sent, each the request's code with a zero status and no
    // payload: 301 is 0x012D, so 01 2D 00 comes first, then 00 07 00. The "fields" payload is not
    // echoed.
    EXPECT_EQ(client.binaryMessages(), QList<QByteArray>({successReply(301), successReply(7)}));
    EXPECT_TRUE(scriptSatisfied(server));
}

TEST(DemoServer, LoggerWritesClientCodeAndSize)
{
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    // The frame is two code bytes plus "ab", hence the 4 bytes in the expected line.
    demo::frameLogger(out)({4, 300, frameWithCode(300, "ab")});
    // A stream open for both writing and reading must be repositioned between the two; this also
    // flushes the line and returns to its start.
    std::rewind(out);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    std::fclose(out);
    EXPECT_STREQ(line, "client 4: frame 300 (4 bytes)\n");
}

// The real executable: answers, logs, and leaves cleanly on SIGTERM.
TEST(DemoServer, ExecutableServesAndQuitsOnTerminate)
{
    QProcess process;
    // With port 0 the system picks free ports, so runs side by side do not collide, and the
    // address has to be read from the output.
    process.start(QStringLiteral(PORTAL_DEMO_SERVER_PATH), {"--port", "0"});
    ASSERT_TRUE(process.waitForStarted(5000));
    QString output;
    QRegularExpressionMatch listening;
    // Output is gathered across reads because a line can arrive in pieces and later checks search
    // all of it. An early exit of the process ends the wait too, so a failed start is reported
    // without sitting out the 10 seconds.
    pumpUntil(
        [&] {
            output += QString::fromUtf8(process.readAllStandardOutput());
            listening = QRegularExpression("listening on (ws://\\S+)").match(output);
            return listening.hasMatch() || process.state() == QProcess::NotRunning;
        },
        10000);
    ASSERT_TRUE(listening.hasMatch()) << output.toStdString() << process.readAllStandardError().toStdString();
    EXPECT_TRUE(listening.captured(1).endsWith("/ws/gameServer"));
    // Nothing more is read before this check, so the line about files must have arrived by the
    // read that completed the wait above.
    EXPECT_TRUE(QRegularExpression("serving files on http://127\\.0\\.0\\.1:\\d+/\n").match(output).hasMatch())
        << output.toStdString();

    WsTestClient client;
    client.open(QUrl(listening.captured(1)));
    ASSERT_TRUE(client.waitConnected());
    client.send(frameWithCode(300, "x"));
    ASSERT_TRUE(client.waitForBinary(1));
    EXPECT_EQ(client.binaryMessages().first(), successReply(300));

    process.terminate();
    ASSERT_TRUE(process.waitForFinished(10000));
    // Read after the exit, so the last lines written during shutdown are included.
    output += QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Code 300 takes two bytes and "x" one, which makes 3.
    EXPECT_TRUE(output.contains("client 1: frame 300 (3 bytes)")) << output.toStdString();
    EXPECT_TRUE(output.endsWith("stopped\n")) << output.toStdString();
    EXPECT_TRUE(client.waitDisconnected());
}

} // namespace
} // namespace testsupport
