// A server that stops in the middle of a reply frame: the real shell's silence watchdog gives
// the connection up once its limit has passed, and the client lets go of the half-read frame.
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "entry/shell_layout.h"
#include "tests/core/net/socket/attack_server.h"
#include "tests/qt_print.h"
#include "tests/support/shell_test_world.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace net::test {
namespace {

constexpr quint16 kLogin = 302;
constexpr double kLimit = entry::LoadingControl::kSilenceLimitSeconds;

// Frames of one second on the engine's clock, with the sockets' events in between.
void stepSeconds(testsupport::ShellTestWorld& world, int seconds)
{
    for (int i = 0; i < seconds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        world.engine().step(1.0);
    }
}

bool disconnectShown(entry::LoadingControl& shell)
{
    return shell.layout().disconnectPanel->activeSelf();
}

TEST(AttackWatchdogTest, AReplyFrameThatStopsHalfWayEndsInTheDisconnectPanelAfterTheSilenceLimit)
{
    testsupport::ShellTestWorld world;
    world.startShell();
    RawWsServer server;
    ASSERT_TRUE(server.listen());
    ServerConnection::setGameServerHost(server.url().toString());
    ServerConnection* connection = ServerConnection::CreateConnection();
    engine::Node* owner = world.engine().root().createChild(QStringLiteral("ConnectionOwner"));
    owner->setKeepOnLoad(true);
    connection->GetSocket().Connect(owner);
    ASSERT_TRUE(world.stepUntil([&] { return connection->GetSocket().IsOpen() && server.upgraded(); }));

    int replies = 0;
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")), [&](protocol::InPacket&) { ++replies; });
    ASSERT_TRUE(world.stepUntil([&] { return server.receivedBinaryWithCode(kLogin); }));
    const QByteArray reply = testsupport::frameWithCode(kLogin, QByteArray(1, char(0)) + QByteArray(97, 'x'));
    server.write(RawWsServer::frame(RawWsServer::Binary, reply.left(10), true, reply.size()));

    entry::LoadingControl& shell = world.shell();
    stepSeconds(world, int(kLimit) - 2);
    EXPECT_TRUE(ServerConnection::connected()) << "no give-up before the limit";
    EXPECT_FALSE(disconnectShown(shell));
    EXPECT_GT(shell.silenceCounter(), kLimit - 4);

    stepSeconds(world, 4);
    EXPECT_FALSE(ServerConnection::connected());
    ASSERT_TRUE(disconnectShown(shell));
    EXPECT_EQ(shell.layout().disconnectText->text(), QStringLiteral("Mất kết nối, vui lòng thử lại."));
    EXPECT_EQ(shell.silenceCounter(), -1);
    // The half-read frame is let go of with its socket: the server sees the connection end.
    EXPECT_TRUE(world.stepUntil([&] { return server.clientGone(); }));
    EXPECT_EQ(replies, 0);
}

} // namespace
} // namespace net::test
