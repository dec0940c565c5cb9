// The start-up road of a new lobby: the connection, the maintenance check a second after the
// lobby appears, then the version check, and the dialogs they open.
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/loading_control.h"
#include "entry/screen_orientation.h"
#include "tests/lobby/lobby_login_world.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using testsupport::replySuccess;
using testsupport::replyWithStatus;

// Current() can be null before a connection is created, so this reads as "not open" instead of
// crashing.
bool socketOpen()
{
    net::ServerConnection* c = net::ServerConnection::Current();
    return c && c->GetSocket().IsOpen();
}

// Follows the whole chain on the engine's clock, which moves only while the world steps, so the
// one-second delay can be tested from both sides: nothing at 0.95 s, and the check at 1.0 s or
// later.
TEST(LobbyStartup, ColdStartConnectsThenChecksMaintenanceAfterOneSecondThenVersion)
{
    LoginWorld world;
    ASSERT_TRUE(world.startLobby());
    const double created = world.engine().clock().time();
    EXPECT_TRUE(net::ServerConnection::connected());
    world.step(0.95);
    // No engine frame runs while this waits, so whatever arrives was sent before 0.95 s.
    world.server().pumpForFrame(code("APP.MAINTAIN"), 300);
    // With the socket known to be open, a count of zero can only come from the delay and not from
    // a missing connection.
    ASSERT_TRUE(socketOpen());
    EXPECT_EQ(world.count("APP.MAINTAIN"), 0);
    ASSERT_TRUE(world.waitFor("APP.MAINTAIN").has_value());
    EXPECT_GE(world.engine().clock().time() - created, 1.0);
    ASSERT_TRUE(world.waitFor("APP.NEW_VERSION").has_value());
    EXPECT_EQ(world.server().acceptedConnectionCount(), 1);

    // The complete list is compared, so an extra, repeated or reordered frame fails the test as
    // well.
    const QList<quint16> order = world.codes();
    // The jackpot lights are asked for as soon as the socket is open, the checks a second in.
    const QList<quint16> expected{code("IP_LOOKUP.URL"), code("LOST_PWD.URL"), code("XPOT.INFO"),
                                  code("APP.MAINTAIN"), code("APP.NEW_VERSION")};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

TEST(LobbyStartup, ChecksWaitForASlowSocket)
{
    LoginWorld world;
    // A connection that exists but is not open yet when the lobby appears.
    net::ServerConnection::CreateConnection();
    ASSERT_TRUE(world.startLobby());
    // Two seconds is twice the usual delay, so the checks would have gone out by now if time alone
    // released them.
    world.step(2.0);
    world.server().pumpForConnections(0, 200);
    EXPECT_EQ(world.count("APP.MAINTAIN"), 0);
    EXPECT_EQ(world.server().acceptedConnectionCount(), 0);

    // Opening the socket is the only thing that changes here, and both checks must then follow
    // without a restart of the lobby.
    net::ServerConnection::Current()->GetSocket().Connect(&world.lobby());
    ASSERT_TRUE(world.waitFor("APP.MAINTAIN").has_value());
    ASSERT_TRUE(world.waitFor("APP.NEW_VERSION").has_value());
}

TEST(LobbyStartup, MaintenanceErrorEndsTheChain)
{
    LoginWorld world;
    // The answer is replaced before the lobby starts, so it is in place when the check arrives.
    // Status 1 makes it a failure.
    world.server().on(code("APP.MAINTAIN"),
                      testsupport::replyWith(replyWithStatus(code("APP.MAINTAIN"), 1, str(QStringLiteral("Lỗi")))));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.waitFor("APP.MAINTAIN").has_value());
    // waitFor returns once the server has the request, which may be before the client has read the
    // reply. This second lets the client handle it, and the pump below then collects a version
    // check if one was sent.
    world.step(1.0);
    world.server().pumpForFrame(code("APP.NEW_VERSION"), 300);
    EXPECT_EQ(world.count("APP.NEW_VERSION"), 0);
}

TEST(LobbyStartup, MaintenanceNoticeSendsNoVersionCheck)
{
    LoginWorld world;
    world.server().on(code("APP.MAINTAIN"),
                      replySuccess(str("1") + str("0") + str(QStringLiteral("Bảo trì lúc 2 giờ"))));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.waitFor("APP.MAINTAIN").has_value());
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    // The visible panel proves that the reply was handled, so the zero count below is not just a
    // matter of looking too early.
    ASSERT_TRUE(world.stepUntil([&] { return shell->layout().checkVerPanel->activeSelf(); }));
    EXPECT_EQ(shell->layout().checkVerText->text(), QStringLiteral("Bảo trì lúc 2 giờ"));
    world.step(0.5);
    EXPECT_EQ(world.count("APP.NEW_VERSION"), 0);
}

// One row of the dialog table: the two scripted replies, the orientation, and what must be seen
// afterwards. A row whose maintenance reply opens the dialog never gets as far as its version
// reply.
struct DialogCase {
    const char* name;
    entry::ScreenOrientation orientation;
    QByteArray maintain; // the maintenance reply's fields
    QByteArray version;  // the version reply's fields
    bool updateShown;
    bool closeShown;
    const char* store; // what the update button opens ("" nothing)
};

class LobbyVersionDialog : public ::testing::TestWithParam<DialogCase> {};

// Runs one row: scripts both replies, spoils the buttons beforehand, waits for the panel of the
// row's orientation, then compares both buttons and the addresses opened by one press.
TEST_P(LobbyVersionDialog, SetsBothButtonsAndOneStoreAction)
{
    const DialogCase& c = GetParam();
    LoginWorld world;
    world.server().on(code("APP.MAINTAIN"), replySuccess(c.maintain));
    world.server().on(code("APP.NEW_VERSION"), replySuccess(c.version));
    ASSERT_TRUE(world.startLobby());
    // The world starts in landscape, so the row's orientation has to be set here, before the
    // maintenance check a second in leads to a dialog.
    entry::screen::setOrientation(c.orientation);
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    // A button left hidden and an old action from an earlier showing must not carry over.
    const bool landscape = c.orientation == entry::ScreenOrientation::LandscapeLeft;
    // Each orientation has its own pair of buttons in the shell's list: 40 and 44 in landscape, 41
    // and 45 in portrait.
    engine::Node* update = shell->loadingGojList[landscape ? 40 : 41];
    engine::Node* close = shell->loadingGojList[landscape ? 44 : 45];
    // Both buttons start in the opposite of the expected state, so a dialog that leaves one
    // untouched fails. For "offered update" both start hidden and must appear; for "required
    // maintenance" both start visible and must go.
    update->setActive(!c.updateShown);
    close->setActive(!c.closeShown);
    update->getComponent<engine::Button>()->addOnClick([&world] { world.opener().open(QUrl("https://old.invalid")); });

    engine::Node* panel = landscape ? shell->layout().checkVerPanel : shell->layout().checkVerPanel2;
    ASSERT_TRUE(world.stepUntil([&] { return panel->activeSelf(); })) << c.name;
    world.step(0.1);
    EXPECT_EQ(update->activeSelf(), c.updateShown) << c.name;
    EXPECT_EQ(close->activeSelf(), c.closeShown) << c.name;
    // The button is pressed in the rows that hide it too, where the list of opened addresses must
    // stay empty.
    update->getComponent<engine::Button>()->invoke();
    QStringList opened;
    for (const QUrl& u : world.opener().opened())
        opened.append(u.toString());
    // An empty store means an empty list, not a list with one empty address. The exact comparison
    // also catches a second address opened by a leftover action.
    EXPECT_EQ(opened, QString::fromLatin1(c.store).isEmpty() ? QStringList() : QStringList{QString::fromLatin1(c.store)})
        << c.name;
}

// Both flags "0" open no dialog and let the chain go on. The version reply below has one more text
// field, the address for the update button.
const QByteArray kNothing = str("0") + str("0") + str(QString());
const QByteArray kCurrent = str("0") + str("0") + str(QString()) + str(QString());

// In these rows a first flag of "1" opens the dialog, and a second flag of "1" takes the close
// button away. The last row differs from "offered update" in its http address: the buttons are the
// same, but nothing may open. Tests are named by index because the row names hold spaces and
// commas, which test names do not allow; the row name is printed on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, LobbyVersionDialog,
    ::testing::Values(
        DialogCase{"notice", entry::ScreenOrientation::LandscapeLeft, str("1") + str("0") + str(QStringLiteral("Bảo trì")),
                   kCurrent, false, true, ""},
        DialogCase{"required maintenance", entry::ScreenOrientation::Portrait,
                   str("1") + str("1") + str(QStringLiteral("Đang bảo trì")), kCurrent, false, false, ""},
        DialogCase{"offered update", entry::ScreenOrientation::LandscapeLeft, kNothing,
                   str("1") + str("0") + str(QStringLiteral("Có bản mới")) + str(QStringLiteral("https://store.example/app")),
                   true, true, "https://store.example/app"},
        DialogCase{"required update, portrait", entry::ScreenOrientation::Portrait, kNothing,
                   str("1") + str("1") + str(QStringLiteral("Cần cập nhật")) + str(QStringLiteral("market://details?id=x")),
                   true, false, "market://details?id=x"},
        DialogCase{"update to an unsafe address opens nothing", entry::ScreenOrientation::LandscapeLeft, kNothing,
                   str("1") + str("0") + str(QStringLiteral("Có bản mới")) + str(QStringLiteral("http://store.example/app")),
                   true, true, ""}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace lobby::test
