// The shell's account pages: which addresses the server may open, the hosts it handed out, the
// refusal's error, the frames, the closing routines, and a browser that cannot start.
#include "core/net/server_connection.h"
#include "core/services/shell_dialogs.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/web/web_view.h"
#include "engine/widgets/button.h"
#include "tests/entry/forms/forms_world.h"

#include <gtest/gtest.h>

#include <functional>

namespace entry::test {
namespace {

// Every https page the server hands out opens, whatever its host: the captcha, activation and
// lost-password pages may live on hosts of their own. Its host becomes one the view may show.
TEST(FormsWebPagesTest, HttpsPagesTheServerHandsOutOpen)
{
    struct Case {
        const char* name;
        QString address;
        QString host;
    };
    const QList<Case> opened = {
        {"on the operator's host", QStringLiteral("https://account.portal.invalid/activate"),
         QStringLiteral("account.portal.invalid")},
        {"on a captcha host", QStringLiteral("https://captcha.example.invalid/page?id=7"),
         QStringLiteral("captcha.example.invalid")},
        {"on a sub-domain, a host of its own", QStringLiteral("https://Lost.Account.Portal.Invalid/"),
         QStringLiteral("lost.account.portal.invalid")},
    };
    for (const Case& c : opened) {
        SCOPED_TRACE(c.name);
        FormsWorld world;
        world.views().openWebview(c.address, false);
        EXPECT_TRUE(openDialogs(world.shell()).isEmpty());
        engine::WebView* view = world.views().webView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(world.layout().webFrame->activeSelf());
        EXPECT_EQ(view->requestedAddress(), QUrl(c.address));
        EXPECT_TRUE(view->policy().handedOut.contains(c.host)) << view->policy().handedOut.join(u' ').toStdString();
        EXPECT_TRUE(view->policy().hosts.contains(QStringLiteral("account.portal.invalid")));
        EXPECT_TRUE(world.opener().opened().isEmpty());
    }
}

TEST(FormsWebPagesTest, AnythingButAnHttpsPageIsRefused)
{
    struct Case {
        const char* name;
        QString address;
    };
    const QList<Case> refused = {
        {"plain http on the operator's host", QStringLiteral("http://account.portal.invalid/activate")},
        {"plain http elsewhere", QStringLiteral("http://captcha.example.invalid/page")},
        {"a user name in front of the host", QStringLiteral("https://account.portal.invalid@elsewhere.invalid/")},
        {"a file", QStringLiteral("file:///etc/passwd")},
        {"a script", QStringLiteral("javascript:alert(1)")},
        {"nothing", QString()},
        {"not an address", QStringLiteral("https://exa mple")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        FormsWorld world;
        world.views().openWebview(c.address, false);
        EXPECT_EQ(openDialogs(world.shell()), QStringList{"error: " + AccountWebViews::kRefusedAddressText});
        EXPECT_EQ(world.views().webView(), nullptr);
        EXPECT_FALSE(world.layout().webFrame->activeSelf());
        EXPECT_TRUE(world.opener().opened().isEmpty());
        EXPECT_TRUE(world.views().handedOutHosts().isEmpty());
    }
}

// The hosts handed out belong to the connection they came on; the next one starts afresh.
TEST(FormsWebPagesTest, HandedOutHostsGoWithTheirConnection)
{
    FormsWorld world;
    AccountWebViews& views = world.views();
    views.openWebview(QStringLiteral("https://captcha.example.invalid/page"), false);
    EXPECT_EQ(views.handedOutHosts(), QStringList{QStringLiteral("captcha.example.invalid")});

    ASSERT_TRUE(world.connect());
    EXPECT_TRUE(views.handedOutHosts().isEmpty());
    views.openWebview(QStringLiteral("https://lost.example.invalid/"), true);
    views.openWebview(QStringLiteral("https://lost.example.invalid/again"), true);
    EXPECT_EQ(views.handedOutHosts(), QStringList{QStringLiteral("lost.example.invalid")});
    ASSERT_NE(views.webView(), nullptr);
    EXPECT_EQ(views.webView()->policy().handedOut, QStringList{QStringLiteral("lost.example.invalid")});

    net::ServerConnection::setConnected(false);
    EXPECT_TRUE(views.handedOutHosts().isEmpty());
}

// The refusal's error is taken away when the road moves on, and only then.
TEST(FormsWebPagesTest, TheRefusalGoesWhenTheRoadMovesOn)
{
    struct Case {
        const char* name;
        bool loggedInBefore;
        std::function<void(FormsWorld&)> moveOn;
        bool errorStays;
    };
    const QList<Case> cases = {
        {"the player logs in", false, [](FormsWorld&) { services::AppState::instance().isLoggedIn = true; }, false},
        {"a page opens", false,
         [](FormsWorld& w) { w.views().openWebview(deadOperatorPage(QStringLiteral("/page")), false); }, false},
        {"the activation frame closes", false, [](FormsWorld& w) { w.views().CloseWebViewAuthen(); }, false},
        {"the recovery frame closes", false, [](FormsWorld& w) { w.views().CloseWebViewLostPass(); }, false},
        {"nothing happens", false, [](FormsWorld&) {}, true},
        {"logged in already: still logged in", true, [](FormsWorld&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormsWorld world;
        services::AppState::instance().isLoggedIn = c.loggedInBefore;
        world.views().openWebview(QStringLiteral("http://captcha.example.invalid/page"), false);
        world.step(0.5);
        ASSERT_EQ(openDialogs(world.shell()), QStringList{"error: " + AccountWebViews::kRefusedAddressText});
        c.moveOn(world);
        world.step(1.0);
        EXPECT_EQ(openDialogs(world.shell()).isEmpty(), !c.errorStays);
        services::AppState::instance().isLoggedIn = false;
    }
}

// Another error that took the dialog's place is the player's to close.
TEST(FormsWebPagesTest, ALaterErrorInTheDialogStays)
{
    FormsWorld world;
    world.views().openWebview(QStringLiteral("javascript:alert(1)"), false);
    Utils::ShowError(QStringLiteral("Sai mật khẩu"));
    services::AppState::instance().isLoggedIn = true;
    world.step(1.0);
    EXPECT_EQ(openDialogs(world.shell()), QStringList{QStringLiteral("error: Sai mật khẩu")});
    services::AppState::instance().isLoggedIn = false;
}

TEST(FormsWebPagesTest, AnOperatorPageOpensInItsFrameAndKeepsItsLoadError)
{
    FormsWorld world;
    AccountWebViews& views = world.views();
    const QString address = deadOperatorPage(QStringLiteral("/lost"));
    world.lobby().forgetPassURL = address;
    world.forms().showPassLostPanel(true);

    engine::WebView* view = views.webView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(world.layout().webFrameLostPass->activeSelf());
    EXPECT_FALSE(world.layout().webFrame->activeSelf());
    EXPECT_TRUE(view->isShown());
    ASSERT_TRUE(world.stepUntil([&] { return !views.webViewError().isEmpty(); }, 15000));
    EXPECT_TRUE(view->isShown()); // a failed page leaves the view as it was opened
    EXPECT_TRUE(openDialogs(world.shell()).isEmpty());

    // The view sits inside the screen with a tenth of it free on every side.
    const QRectF rect = view->node()->rect();
    EXPECT_DOUBLE_EQ(rect.width(), 1706 - 2 * 170);
    EXPECT_DOUBLE_EQ(rect.height(), 960 - 2 * 96);

    // A second page reuses the view and clears the last error.
    views.openWebview(deadOperatorPage(QStringLiteral("/activate")), false);
    EXPECT_EQ(views.webView(), view);
    EXPECT_TRUE(views.webViewError().isEmpty());
    EXPECT_TRUE(world.layout().webFrame->activeSelf());
}

TEST(FormsWebPagesTest, ClosingWaitsHalfASecondAndHidesItsFrame)
{
    FormsWorld world;
    AccountWebViews& views = world.views();
    views.openWebview(deadOperatorPage(QStringLiteral("/lost")), true);
    ASSERT_NE(views.webView(), nullptr);

    world.layout().webFrameLostPassClose->invoke();
    world.step(0.4);
    EXPECT_NE(views.webView(), nullptr);
    EXPECT_TRUE(world.layout().webFrameLostPass->activeSelf());
    world.step(0.2);
    EXPECT_EQ(views.webView(), nullptr);
    EXPECT_FALSE(world.layout().webFrameLostPass->activeSelf());
    EXPECT_TRUE(world.lobby().calls.isEmpty()); // the recovery frame refreshes nothing

    // Both closes for one view (the lobby does that after a captcha): the second finds none.
    views.openWebview(deadOperatorPage(QStringLiteral("/activate")), false);
    views.CloseWebViewAuthen();
    views.CloseWebViewLostPass();
    world.step(0.6);
    EXPECT_EQ(views.webView(), nullptr);
    EXPECT_FALSE(world.layout().webFrame->activeSelf());
    EXPECT_EQ(world.lobby().calls, QStringList{QStringLiteral("checkShowButton")});
}

TEST(FormsWebPagesTest, ABrowserThatCannotStartSaysSoAndTheRestWorks)
{
    FormsWorld world;
    const QByteArray previous = qgetenv("QTWEBENGINEPROCESS_PATH");
    qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
    world.views().openWebview(QStringLiteral("https://account.portal.invalid/activate"), false);
    if (previous.isEmpty())
        qunsetenv("QTWEBENGINEPROCESS_PATH");
    else
        qputenv("QTWEBENGINEPROCESS_PATH", previous);

    EXPECT_EQ(openDialogs(world.shell()), QStringList{"error: " + AccountWebViews::kCannotShowPagesText});
    world.step(0.05);
    EXPECT_EQ(world.views().webView(), nullptr);
    EXPECT_FALSE(world.layout().webFrame->activeSelf());
    world.forms().showLogPanel(true);
    world.step(0.3);
    EXPECT_TRUE(world.layout().loginForm->activeSelf());

    // With the browser back, the next page opens.
    world.views().openWebview(QStringLiteral("https://account.portal.invalid/activate"), false);
    EXPECT_NE(world.views().webView(), nullptr);
}

} // namespace
} // namespace entry::test
