// The captcha page the server hands out for the quick login: it opens in the shell's web view
// whatever its host, and a refused one leaves no error behind once the login went through.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/web/web_view.h"
#include "engine/widgets/text.h"
#include "entry/forms/account_web_views.h"
#include "entry/shell.h"
#include "tests/lobby/login/login_world.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using testsupport::replySuccess;

const QByteArray kQuickReply = int64(5151) + ascii("khach") + str("a") + str("b") + str("c") + byte(0);

entry::AccountWebViews& views()
{
    entry::AccountWebViews* v = entry::AccountWebViews::instance();
    if (!v)
        throw std::logic_error("no account web views");
    return *v;
}

bool errorShown(LoginWorld& world)
{
    const entry::ShellLayout& l = world.shell().layout();
    return l.errorPanel->activeSelf() && l.errorText->text() == entry::AccountWebViews::kRefusedAddressText;
}

// Starts the lobby, asks for a quick login whose captcha is at `captcha`, and waits for it.
void askForCaptcha(LoginWorld& world, const QString& captcha)
{
    world.server().on(code("LOGIN_NOW.CAPTCHA"), replySuccess(int32(1) + str(captcha)));
    world.server().on(code("LOGIN_NOW"), replySuccess(kQuickReply));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    world.lobby().PlayNow();
    ASSERT_TRUE(world.waitFor("LOGIN_NOW.CAPTCHA").has_value());
    world.step(0.3);
}

void solveCaptcha(LoginWorld& world)
{
    world.server().push(testsupport::frameWithCode(code("LOGIN_CAPTCHA.SUCCESS"), byte(0)));
    ASSERT_TRUE(world.stepUntil([] { return services::AppState::instance().isLoggedIn; }));
    world.step(1.0);
}

TEST(LobbyLoginCaptchaPage, TheServersCaptchaPageOpensOnItsOwnHost)
{
    LoginWorld world;
    askForCaptcha(world, QStringLiteral("https://captcha.example.invalid/page?id=7"));
    // The page opens once the captcha's reply is in, which a busy machine may deliver late.
    ASSERT_TRUE(world.stepUntil([] {
        const entry::AccountWebViews* v = entry::AccountWebViews::instance();
        return v && v->webView();
    }));
    engine::WebView* view = views().webView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->requestedAddress(), QUrl(QStringLiteral("https://captcha.example.invalid/page?id=7")));
    EXPECT_TRUE(view->isShown());
    EXPECT_FALSE(errorShown(world));
    EXPECT_TRUE(world.opener().opened().isEmpty());

    solveCaptcha(world);
    EXPECT_EQ(views().webView(), nullptr); // closed after the captcha was solved
    EXPECT_EQ(world.count("LOGIN_NOW"), 1);
}

TEST(LobbyLoginCaptchaPage, ARefusedCaptchaPageLeavesNoErrorOverTheLobbyAfterTheLogin)
{
    LoginWorld world;
    askForCaptcha(world, QStringLiteral("http://captcha.example.invalid/page"));
    EXPECT_TRUE(world.stepUntil([&] { return errorShown(world); }));
    EXPECT_EQ(views().webView(), nullptr);

    solveCaptcha(world);
    EXPECT_FALSE(world.shell().layout().errorPanel->activeSelf());
}

} // namespace
} // namespace lobby::test
