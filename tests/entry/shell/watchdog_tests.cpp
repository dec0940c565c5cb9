// The silence watchdog on the frame clock, alone and over the real socket.
#include "core/net/game_socket.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "tests/support/shell_world.h"
#include "tests/support/test_data.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace entry::test {

using testsupport::LogCatcher;
using testsupport::ShellWorld;
using testsupport::Shown;
using testsupport::shownDialogs;
namespace {

const Shown kDisconnect{QStringLiteral("disconnect"), QStringLiteral("Mất kết nối, vui lòng thử lại.")};

// Steps frames of `frame` seconds until the shell's clock has moved `seconds` from now.
void stepTo(ShellWorld& world, double seconds, double frame)
{
    // Rounds to the nearest whole number of frames. A quotient such as 9.9 / 0.1 may fall just
    // under 99, and plain truncation would then lose a frame.
    const int frames = int(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i)
        world.engine().step(frame);
}

// -1 means stopped, not a time. The 400 seconds go well past the limit, so a counter that started
// from -1 by itself would fire here.
TEST(WatchdogTest, StoppedCounterStaysStopped)
{
    ShellWorld world;
    net::ServerConnection::setConnected(true);
    world.shell().setSilenceCounter(-1);
    stepTo(world, 400, 10);
    EXPECT_EQ(world.shell().silenceCounter(), -1);
    EXPECT_TRUE(net::ServerConnection::connected());
    EXPECT_TRUE(shownDialogs(world.shell()).isEmpty());
}

// Uses no socket: the connected flag is set by hand, so only the counter and the frame clock
// decide the result.
TEST(WatchdogTest, FiresOnceJustPastThreeHundredSeconds)
{
    ShellWorld world;
    LoadingControl& shell = world.shell();
    net::ServerConnection::setConnected(true);
    shell.showProcessing(true);
    shell.setSilenceCounter(0);
    LogCatcher log;

    // Large frames cover the dull part and small ones the edge: 29 frames of 10 s reach 290, 99 of
    // 0.1 s reach 299.9, and two more reach 300.1.
    stepTo(world, 290, 10);
    stepTo(world, 9.9, 0.1);
    // The count is a sum of many frame times, so it is compared with a tolerance.
    EXPECT_NEAR(shell.silenceCounter(), 299.9, 1e-6);
    EXPECT_TRUE(net::ServerConnection::connected()) << "at 299.9 s nothing happens";
    EXPECT_EQ(shownDialogs(shell), (QList<Shown>{{QStringLiteral("processing"), QString()}}));

    stepTo(world, 0.2, 0.1);
    EXPECT_EQ(shell.silenceCounter(), -1) << "at 300.1 s it has fired and stopped";
    EXPECT_FALSE(net::ServerConnection::connected());
    EXPECT_EQ(shownDialogs(shell), QList<Shown>{kDisconnect}) << "the spinner is hidden, the panel open";
#ifndef NDEBUG
    EXPECT_EQ(log.count(QStringLiteral("[red] CONNECT FAILED!")), 1);
#endif
    // Long enough for a second time-out if firing had restarted the counter instead of stopping
    // it.
    stepTo(world, 400, 10);
    EXPECT_EQ(shell.silenceCounter(), -1);
#ifndef NDEBUG
    EXPECT_EQ(log.count(QStringLiteral("[red] CONNECT FAILED!")), 1) << "once";
#endif
}

// The parameter picks the transport, false for plain and true for TLS, so each test below runs
// once on either.
class SocketWatchdogTest : public ::testing::TestWithParam<bool> {};

// A request that gets no reply starts the count; each push starts it again; the time-out
// closes the socket itself, so the server sees the client go and late frames are ignored.
TEST_P(SocketWatchdogTest, PushRestartsTheSilenceAndTheTimeOutClosesTheSocket)
{
    ShellWorld world(testsupport::testServerOptions(GetParam()));
    LoadingControl& shell = world.shell();
    // The request is taken and never answered.
    world.server().on(ShellWorld::codeOf("PLAYER_PROFILE"), [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    ASSERT_TRUE(world.connect());
    net::ServerConnection* connection = net::ServerConnection::Current();
    int pushes = 0;
    connection->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BALANCE_CHANGED")),
                                     [&pushes](protocol::InPacket&) { ++pushes; }, QStringLiteral("BALANCE_CHANGED"));
    bool replied = false;
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PLAYER_PROFILE")),
                        [&replied](protocol::InPacket&) { replied = true; });
    // The count is -1 until a request starts it, so zero or more shows that the request has been
    // noticed.
    ASSERT_TRUE(world.stepUntil([&] { return shell.silenceCounter() >= 0; }));
    // The server must have taken the request before the clock jumps ahead, so that the silence
    // which follows is really an unanswered request.
    ASSERT_TRUE(world.server().pumpForFrame(ShellWorld::codeOf("PLAYER_PROFILE"), 5000));

    // Only the frame clock moves: 200 seconds pass in 20 steps, with no real waiting.
    stepTo(world, 200, 10);
    EXPECT_GE(shell.silenceCounter(), 200);
    world.server().push(testsupport::frameWithCode(ShellWorld::codeOf("BALANCE_CHANGED")));
    ASSERT_TRUE(world.stepUntil([&] { return pushes == 1; }));
    // The count stood at 200 or more. It may already be a little above zero, since frames can run
    // between the push and this check.
    EXPECT_LT(shell.silenceCounter(), 1) << "the push started the count again";

    stepTo(world, 200, 10);
    EXPECT_TRUE(net::ServerConnection::connected()) << "400 s since the request, 200 s since the push";
    EXPECT_TRUE(shownDialogs(shell).isEmpty());

    // 200 seconds since the push plus 101 pass the limit of 300, in frames of one second.
    stepTo(world, 101, 1);
    EXPECT_EQ(shell.silenceCounter(), -1);
    EXPECT_FALSE(net::ServerConnection::connected());
    EXPECT_TRUE(connection->GetSocket().IsRetired());
    EXPECT_EQ(shownDialogs(shell), QList<Shown>{kDisconnect});
    // Waits for the server's own view, no client left, because a client flag alone would not prove
    // that the socket closed.
    EXPECT_TRUE(world.server().pumpForConnections(0, 5000)) << "the socket was closed";

    // Nothing that was still on its way reaches a handler.
    world.server().push(testsupport::frameWithCode(ShellWorld::codeOf("BALANCE_CHANGED")));
    // Gives a late frame the time to arrive, so that the unchanged push count means something.
    world.step(0.2);
    EXPECT_EQ(pushes, 1);
    EXPECT_FALSE(replied);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join(u'\n').toStdString();
}

// The reply to the last tracked request stops the count: no time-out follows.
TEST_P(SocketWatchdogTest, ReplyStopsTheCount)
{
    ShellWorld world(testsupport::testServerOptions(GetParam()));
    LoadingControl& shell = world.shell();
    world.server().on(ShellWorld::codeOf("PLAYER_PROFILE"), testsupport::replySuccess());
    ASSERT_TRUE(world.connect());
    bool replied = false;
    net::ServerConnection::Current()->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PLAYER_PROFILE")),
                                              [&replied](protocol::InPacket&) { replied = true; });
    // Waits for the handler and not just for the server, since the count is checked right after
    // the reply has been delivered.
    ASSERT_TRUE(world.stepUntil([&] { return replied; }));
    EXPECT_EQ(shell.silenceCounter(), -1);
    // Past the 300 second limit, so a count that was still running would have closed the
    // connection.
    stepTo(world, 400, 10);
    EXPECT_TRUE(net::ServerConnection::connected());
    EXPECT_TRUE(shownDialogs(shell).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Transports, SocketWatchdogTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tls" : "Plain"; });

} // namespace
} // namespace entry::test
