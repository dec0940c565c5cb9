// The shell's account pages: which addresses the server may open, the frames, the closing
// routines, and a browser that cannot start.
#include "engine/node.h"
#include "engine/web/web_view.h"
#include "engine/widgets/button.h"
#include "tests/entry/forms_world.h"

#include <gtest/gtest.h>

#include <QTcpServer>

namespace entry::test {
namespace {

// An https address on the loopback host that nothing answers: the page fails at once.
QString deadOperatorPage(const QString& path)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path);
}

// Addresses from the server open only when they are https pages on the operator's hosts.
TEST(FormsWebPagesTest, OnlyHttpsPagesOnTheOperatorsHostsOpen)
{
    struct Case {
        const char* name;
        QString address;
    };
    const QList<Case> refused = {
        {"plain http on the operator's host", QStringLiteral("http://account.portal.invalid/activate")},
        {"https on another host", QStringLiteral("https://elsewhere.invalid/activate")},
        {"a sub-domain is another host", QStringLiteral("https://evil.account.portal.invalid/")},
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
    }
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
