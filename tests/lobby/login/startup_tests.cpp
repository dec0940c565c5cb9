// The start-up road of a new lobby: the connection, the maintenance check a second after the
// lobby appears, then the version check, and the dialogs they open.
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/script_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/screen_orientation.h"
#include "entry/shell.h"
#include "lobby/checks/version_dialogs.h"
#include "platform/desktop_social_login.h"
#include "platform/services.h"
#include "tests/lobby/login/login_world.h"
#include "tests/support/log_catcher.h"
#include "tests/support/screen_check.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

namespace lobby::test {
namespace {

using testsupport::replySuccess;
using testsupport::replyWithStatus;

bool socketOpen()
{
    net::ServerConnection* c = net::ServerConnection::Current();
    return c && c->GetSocket().IsOpen();
}

TEST(LobbyStartup, ColdStartConnectsThenChecksMaintenanceAfterOneSecondThenVersion)
{
    LoginWorld world;
    ASSERT_TRUE(world.startLobby());
    const double created = world.engine().clock().time();
    EXPECT_TRUE(net::ServerConnection::connected());
    world.step(0.95);
    // No engine frame runs while this waits, so whatever arrives was sent before 0.95 s.
    world.server().pumpForFrame(code("APP.MAINTAIN"), 300);
    ASSERT_TRUE(socketOpen());
    EXPECT_EQ(world.count("APP.MAINTAIN"), 0);
    ASSERT_TRUE(world.waitFor("APP.MAINTAIN").has_value());
    EXPECT_GE(world.engine().clock().time() - created, 1.0);
    ASSERT_TRUE(world.waitFor("APP.NEW_VERSION").has_value());
    EXPECT_EQ(world.server().acceptedConnectionCount(), 1);

    const QList<quint16> order = world.codes();
    // The jackpot lights are asked for as soon as the socket is open, the checks a second in.
    const QList<quint16> expected{code("IP_LOOKUP.URL"), code("LOST_PWD.URL"), code("XPOT.INFO"),
                                  code("APP.MAINTAIN"), code("APP.NEW_VERSION")};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

// The desktop has no social network: every lobby of the run leaves it alone, and the run is
// told so once, as information, not as a failed set-up.
TEST(LobbyStartup, TheDesktopsMissingSocialLoginIsToldOnce)
{
    // Outlives the world: the socket thread logs until the world is gone.
    testsupport::LogCatcher log;
    LoginWorld world;
    platform::services().setSocialLogin(std::make_unique<platform::DesktopSocialLogin>());
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    // A game returning to the lobby makes a new one, which checks maintenance again.
    world.engine().scenes().load(QStringLiteral("Lobby"));
    ASSERT_TRUE(world.stepUntil([&] { return world.count("APP.MAINTAIN") == 2; }));
    EXPECT_EQ(log.count(QStringLiteral("social login: not available on the desktop")), 1) << log.text();
    EXPECT_EQ(log.count(QStringLiteral("Failed to Initialize")), 0) << log.text();
}

TEST(LobbyStartup, ChecksWaitForASlowSocket)
{
    LoginWorld world;
    // A connection that exists but is not open yet when the lobby appears.
    net::ServerConnection::CreateConnection();
    ASSERT_TRUE(world.startLobby());
    world.step(2.0);
    world.server().pumpForConnections(0, 200);
    EXPECT_EQ(world.count("APP.MAINTAIN"), 0);
    EXPECT_EQ(world.server().acceptedConnectionCount(), 0);

    net::ServerConnection::Current()->GetSocket().Connect(&world.lobby());
    ASSERT_TRUE(world.waitFor("APP.MAINTAIN").has_value());
    ASSERT_TRUE(world.waitFor("APP.NEW_VERSION").has_value());
}

TEST(LobbyStartup, MaintenanceErrorEndsTheChain)
{
    LoginWorld world;
    world.server().on(code("APP.MAINTAIN"),
                      testsupport::replyWith(replyWithStatus(code("APP.MAINTAIN"), 1, str(QStringLiteral("Lỗi")))));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.waitFor("APP.MAINTAIN").has_value());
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
    ASSERT_TRUE(world.stepUntil([&] { return shell->layout().checkVerPanel->activeSelf(); }));
    EXPECT_EQ(shell->layout().checkVerText->text(), QStringLiteral("Bảo trì lúc 2 giờ"));
    world.step(0.5);
    EXPECT_EQ(world.count("APP.NEW_VERSION"), 0);
}

// Starts the lobby with these answers to the two start-up checks, turned to `orientation`.
bool startWithChecks(LoginWorld& world, const QByteArray& maintain, const QByteArray& version,
                     entry::ScreenOrientation orientation)
{
    world.server().on(code("APP.MAINTAIN"), replySuccess(maintain));
    world.server().on(code("APP.NEW_VERSION"), replySuccess(version));
    if (!world.startLobby())
        return false;
    entry::screen::setOrientation(orientation);
    return true;
}

// The version dialog of that orientation.
engine::Node* versionPanel(entry::ScreenOrientation orientation)
{
    const entry::ShellLayout& l = entry::LoadingControl::instance()->layout();
    return orientation == entry::ScreenOrientation::LandscapeLeft ? l.checkVerPanel : l.checkVerPanel2;
}

struct DialogCase {
    const char* name;
    entry::ScreenOrientation orientation;
    QByteArray maintain; // the maintenance reply's fields
    QByteArray version;  // the version reply's fields
    bool updateShown;
    bool closeShown;
    const char* store; // what the update button opens ("" nothing)
    bool storeRefused = false; // the update button tells the player the store cannot open
};

void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

class LobbyVersionDialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(LobbyVersionDialog, SetsBothButtonsAndOneStoreAction)
{
    const DialogCase& c = GetParam();
    LoginWorld world;
    ASSERT_TRUE(startWithChecks(world, c.maintain, c.version, c.orientation));
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    // A button left hidden and an old action from an earlier showing must not carry over.
    const bool landscape = c.orientation == entry::ScreenOrientation::LandscapeLeft;
    engine::Node* update = shell->loadingGojList[landscape ? 40 : 41];
    engine::Node* close = shell->loadingGojList[landscape ? 44 : 45];
    update->setActive(!c.updateShown);
    close->setActive(!c.closeShown);
    update->getComponent<engine::Button>()->addOnClick([&world] { world.opener().open(QUrl("https://old.invalid")); });

    engine::Node* panel = versionPanel(c.orientation);
    ASSERT_TRUE(world.stepUntil([&] { return panel->activeSelf(); })) << c.name;
    world.step(0.1);
    EXPECT_EQ(update->activeSelf(), c.updateShown) << c.name;
    EXPECT_EQ(close->activeSelf(), c.closeShown) << c.name;
    // The buttons shown sit side by side, apart, centred as a row on the dialog.
    QList<QRect> shown;
    for (engine::Node* button : {update, close})
        if (button->activeSelf())
            shown.append(testsupport::onScreen(button));
    if (!shown.isEmpty()) {
        const QRect row = std::accumulate(shown.begin(), shown.end(), QRect(), [](QRect a, QRect b) { return a | b; });
        EXPECT_LE(std::abs(row.center().x() - testsupport::onScreen(panel).center().x()), 1) << c.name;
    }
    if (shown.size() == 2) {
        EXPECT_FALSE(shown[0].intersects(shown[1])) << c.name;
    }
    update->getComponent<engine::Button>()->invoke();
    QStringList opened;
    for (const QUrl& u : world.opener().opened())
        opened.append(u.toString());
    EXPECT_EQ(opened, QString::fromLatin1(c.store).isEmpty() ? QStringList() : QStringList{QString::fromLatin1(c.store)})
        << c.name;

    // A refused store address is told in the error pop-up, above the dialog, whose OK answers.
    engine::Node* error = landscape ? shell->layout().errorPanel : shell->layout().errorPanel2;
    world.step(0.5);
    EXPECT_EQ(error->activeSelf(), c.storeRefused) << c.name;
    if (c.storeRefused) {
        engine::Text* text = landscape ? shell->layout().errorText : shell->layout().errorText2;
        EXPECT_EQ(text->text(), QString::fromUtf8(VersionDialogs::kStoreUnavailable));
        engine::Button* ok = landscape ? shell->layout().errorOk : shell->layout().errorOk2;
        EXPECT_TRUE(world.engine().input().clickNode(ok->node())) << c.name;
        world.step(0.5);
        EXPECT_FALSE(error->activeSelf()) << c.name;
        EXPECT_TRUE(panel->activeSelf()) << c.name;
    }
}

const QByteArray kNothing = str("0") + str("0") + str(QString());
const QByteArray kCurrent = str("0") + str("0") + str(QString()) + str(QString());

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
                   true, true, "", true},
        DialogCase{"required update to a page address, portrait", entry::ScreenOrientation::Portrait, kNothing,
                   str("1") + str("1") + str(QStringLiteral("Cần cập nhật")) + str(QStringLiteral("javascript:alert(1)")),
                   true, false, "", true}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return "case" + std::to_string(info.index); });

struct RequiredCase {
    const char* name;
    entry::ScreenOrientation orientation;
    QByteArray maintain;
    QByteArray version;
};

void PrintTo(const RequiredCase& c, std::ostream* os)
{
    *os << c.name;
}

class LobbyRequiredDialog : public ::testing::TestWithParam<RequiredCase> {};

// Nothing the player, a script or a test does beneath a required dialog reaches the lobby:
// "Chơi ngay" stays out of reach and not one request of the quick login goes out.
TEST_P(LobbyRequiredDialog, KeepsEveryInputFromTheLobbyBeneath)
{
    const RequiredCase& c = GetParam();
    LoginWorld world;
    ASSERT_TRUE(startWithChecks(world, c.maintain, c.version, c.orientation));
    engine::Node* panel = versionPanel(c.orientation);
    ASSERT_TRUE(world.stepUntil([&] { return panel->activeSelf(); })) << c.name;
    world.step(0.5); // the dialog has popped open

    const QStringList quickLogin{"IP_LOOKUP.URL", "LOST_PWD.URL", "LOGIN_NOW.CAPTCHA", "LOGIN_NOW"};
    const QStringList before = world.receivedCommands(quickLogin);
    engine::Input& input = world.engine().input();
    engine::Node* playNow = world.lobby().layout().button_PlayNow->node();
    ASSERT_TRUE(playNow->activeInHierarchy());
    EXPECT_FALSE(input.clickNode(playNow));
    input.click(playNow->localToWorld(playNow->rect().center()));
    input.key(engine::KeyEvent{Qt::Key_Return, QStringLiteral("\r"), 0});

    QStringList lines;
    QString error;
    ASSERT_TRUE(engine::ScriptRunner::parse(QStringLiteral("click ") + playNow->path(), &lines, &error));
    auto* script = world.engine().root().createChild(QStringLiteral("Script"))->addComponent<engine::ScriptRunner>();
    script->setScript(lines);
    std::optional<engine::ScriptRunner::Result> result;
    script->setFinished([&result](const engine::ScriptRunner::Result& r) { result = r; });
    ASSERT_TRUE(world.stepUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok) << c.name;

    world.step(1.5);
    EXPECT_FALSE(world.server().pumpForFrame(code("LOGIN_NOW.CAPTCHA"), 300).has_value()) << c.name;
    EXPECT_EQ(world.receivedCommands(quickLogin), before) << c.name;
    EXPECT_FALSE(services::AppState::instance().isLoggedIn);
    EXPECT_TRUE(panel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, LobbyRequiredDialog,
    ::testing::Values(
        RequiredCase{"required maintenance", entry::ScreenOrientation::LandscapeLeft,
                     str("1") + str("1") + str(QStringLiteral("Đang bảo trì")), kCurrent},
        RequiredCase{"required update, portrait", entry::ScreenOrientation::Portrait, kNothing,
                     str("1") + str("1") + str(QStringLiteral("Cần cập nhật")) +
                         str(QStringLiteral("https://store.example/app"))}),
    [](const ::testing::TestParamInfo<RequiredCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace lobby::test
