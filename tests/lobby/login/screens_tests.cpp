// The lobby as the player sees it at 1706 x 960, logged out and logged in, and each version
// dialog over it. With PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "core/services/app_state.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/screen_orientation.h"
#include "entry/shell.h"
#include "tests/lobby/login/login_world.h"
#include "tests/support/screen_check.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using testsupport::replySuccess;

// Replies are plain concatenations with no field names, so a field added, dropped or moved shifts
// what follows it. The 1250000 is the balance the login test checks twice, as a number and as the
// grouped text 1,250,000.
const QByteArray kProfile = ascii("minh") + str(QStringLiteral("Minh")) + ascii("1") + byte(0) + ascii("") + str("")
                            + int64(1250000) + int64(5000) + ascii("");

TEST(LobbyScreens, LoggedOutAndLoggedIn)
{
    LoginWorld world;
    // Both replies are scripted before the lobby starts, so they are in place whenever the
    // requests come.
    world.server().on(code("LOGIN_EX"), replySuccess(int64(7) + ascii("minh") + str("") + str("") + byte(0) + byte(0)
                                                     + byte(0) + int32(0)));
    world.server().on(code("PLAYER_PROFILE"), replySuccess(kProfile));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    world.step(0.8);
    const LobbyLayout& l = world.lobby().layout();
    QImage out = engine::renderImage(world.engine());
    testsupport::keepScreenshot(out, "lobby_logged_out.png");
    // No stored picture is compared: more than 100 inked pixels inside the button's rectangle is
    // enough to show it was drawn.
    EXPECT_GT(testsupport::inkPixels(out, testsupport::onScreen(l.button_PlayNow->node())), 100);

    world.lobby().DoLogin("Minh", "pw1", false);
    ASSERT_TRUE(world.waitFor("PLAYER_PROFILE").has_value());
    // The wait above ends when the request reaches the server, not when the lobby has used the
    // reply. These frames let the reply arrive, the login group hide and the balance text reach
    // its final figure.
    world.step(2.5);
    QImage in = engine::renderImage(world.engine());
    testsupport::keepScreenshot(in, "lobby_logged_in.png");
    EXPECT_EQ(services::AppState::instance().chipBalance, 1250000);
    EXPECT_EQ(l.lobbyTxtList[LobbyLayout::kBalanceTxt]->text(), QStringLiteral("1,250,000"));
    EXPECT_FALSE(l.loginGroup->activeSelf());
}

// An empty version means the case scripts no version reply.
struct ScreenCase {
    const char* file;
    entry::ScreenOrientation orientation;
    QByteArray maintain;
    QByteArray version;
};

TEST(LobbyScreens, VersionDialogs)
{
    // A leading "0" means there is nothing to show, so the start-up goes on to the version check.
    // In the cases below "1" then "0" gives a dialog the player may close, "1" then "1" a required
    // one.
    const QByteArray nothing = str("0") + str("0") + str("");
    const ScreenCase cases[] = {
        {"lobby_maintain.png", entry::ScreenOrientation::LandscapeLeft,
         str("1") + str("0") + str(QStringLiteral("Hệ thống sẽ bảo trì lúc 2 giờ sáng.")), {}},
        {"lobby_maintain_required.png", entry::ScreenOrientation::LandscapeLeft,
         str("1") + str("1") + str(QStringLiteral("Hệ thống đang bảo trì, vui lòng quay lại sau.")), {}},
        {"lobby_update.png", entry::ScreenOrientation::LandscapeLeft, nothing,
         str("1") + str("0") + str(QStringLiteral("Đã có phiên bản mới.")) + str("https://store.example/app")},
        {"lobby_update_required_portrait.png", entry::ScreenOrientation::Portrait, nothing,
         str("1") + str("1") + str(QStringLiteral("Bạn cần cập nhật để tiếp tục chơi.")) + str("market://details")},
    };
    // Each case gets its own world, so no dialog carries over. A failed ASSERT leaves the whole
    // test, skipping the cases after it.
    for (const ScreenCase& c : cases) {
        LoginWorld world;
        world.server().on(code("APP.MAINTAIN"), replySuccess(c.maintain));
        if (!c.version.isEmpty())
            world.server().on(code("APP.NEW_VERSION"), replySuccess(c.version));
        ASSERT_TRUE(world.startLobby());
        // Turned before the maintenance check goes out, a second after the lobby appears, because
        // the orientation decides which of the two panels opens.
        entry::screen::setOrientation(c.orientation);
        const entry::ShellLayout& s = entry::LoadingControl::instance()->layout();
        engine::Node* panel = c.orientation == entry::ScreenOrientation::Portrait ? s.checkVerPanel2 : s.checkVerPanel;
        ASSERT_TRUE(world.stepUntil([&] { return panel->activeSelf(); })) << c.file;
        // Lets the dialog finish popping open before it is drawn.
        world.step(0.6);
        const QImage picture = engine::renderImage(world.engine());
        testsupport::keepScreenshot(picture, c.file);
        engine::Text* text = c.orientation == entry::ScreenOrientation::Portrait ? s.checkVerText2 : s.checkVerText;
        EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(text->node())), 100) << c.file;
    }
}

} // namespace
} // namespace lobby::test
