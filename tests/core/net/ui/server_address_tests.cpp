// A game server address the client refuses reaches the player as a clear error.
#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>

namespace net::uitest {

using testsupport::ShellWorld;
using testsupport::Shown;
using testsupport::shownDialogs;
namespace {

// The refusal has to arrive twice: as an exception for the caller and as an error dialog for the
// player, with no connection left behind.
TEST(ServerAddressTest, ARefusedAddressIsShownToThePlayer)
{
    // Neither scheme uses TLS, and both must be refused.
    const QString addresses[] = {
        QStringLiteral("ws://game.example.vn/ws/gameServer"),
        QStringLiteral("http://game.example.vn/ws/gameServer"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        ShellWorld world;
        ServerConnection::setGameServerHost(address);
        EXPECT_THROW(ServerConnection::CreateConnection(), protocol::ProtocolError);
        // The host is set through a static function and not through the world, so it is cleared
        // before the next round.
        ServerConnection::setGameServerHost(QString());
        // Runs frames before the dialogs are read, so a message that is shown late still counts.
        world.step(0.5);
        const QList<Shown> expected{{QStringLiteral("error"), ServerConnection::kRefusedAddressText}};
        EXPECT_EQ(shownDialogs(world.shell()), expected);
        EXPECT_EQ(ServerConnection::Current(), nullptr);
    }
}

} // namespace
} // namespace net::uitest
