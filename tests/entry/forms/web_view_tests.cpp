// The embedded web view, for real: pages served on loopback, their cookies, and the lock-down
// (no script windows, no other hosts, no files), as the account pages configure it. Requests,
// links and dialogs of pages: forms_web_lockdown_tests.
#include "engine/node.h"
#include "engine/view/window.h"
#include "engine/web/web_module.h"
#include "engine/web/web_runtime.h"
#include "engine/web/web_view.h"
#include "entry/forms/account_web_view_setup.h"
#include "tests/entry/forms/forms_web_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <unistd.h>

namespace entry::test {
namespace {

using ViewFixture = WebViewFixture;

TEST(FormsWebViewTest, CookiesReachThePageAndItsRequests)
{
    ViewFixture f;
    f.pages.page(QStringLiteral("/cookies"),
                 "<html><body><script>document.title = 'cookies:' + document.cookie;</script></body></html>");
    const QUrl origin = f.pages.url(QStringLiteral("/"));
    f.view->setCookie(origin, "sid", "abc123");
    f.view->setCookie(origin, "token", "t-1", true);

    EXPECT_EQ(f.titleAfter(QStringLiteral("/cookies"), QStringLiteral("cookies:")), QStringLiteral("cookies:sid=abc123"));
    ASSERT_FALSE(f.pages.requests().isEmpty());
    const QByteArray sent = f.pages.requests().first().cookie;
    EXPECT_TRUE(sent.contains("sid=abc123")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("token=t-1")) << sent.toStdString(); // http-only: sent, not readable
    EXPECT_TRUE(f.view->isStarted());
}

// Pages get no bridge into our code, and each view keeps its cookies to itself.
TEST(FormsWebViewTest, NoScriptBridgeAndACookieJarOfItsOwn)
{
    ViewFixture f;
    f.pages.page(QStringLiteral("/bridge"),
                 "<html><body><script>document.cookie = 'mine=1; path=/';"
                 "document.title = 'bridge:' + (typeof qt === 'undefined' ? 'none' : 'present');"
                 "</script></body></html>");
    f.pages.page(QStringLiteral("/cookies"),
                 "<html><body><script>document.title = 'cookies:' + document.cookie;</script></body></html>");
    EXPECT_EQ(f.titleAfter(QStringLiteral("/bridge"), QStringLiteral("bridge:")), QStringLiteral("bridge:none"));
    EXPECT_EQ(f.titleAfter(QStringLiteral("/cookies"), QStringLiteral("cookies:")), QStringLiteral("cookies:mine=1"));

    engine::Node* other = f.world.engine().root().createChild(QStringLiteral("Other"));
    other->setSize(400, 300);
    auto* second = other->addComponent<engine::WebView>();
    second->setPolicy(f.view->policy());
    ASSERT_TRUE(second->load(f.pages.url(QStringLiteral("/cookies"))));
    ASSERT_TRUE(f.world.stepUntil([&] { return second->title().startsWith(u"cookies:"); }, 15000));
    EXPECT_EQ(second->title(), QStringLiteral("cookies:"));
}

// The browser library comes in with the web module, loaded when the first view opens.
TEST(FormsWebViewTest, TheBrowserComesWithTheWebModule)
{
    ViewFixture f;
    ASSERT_TRUE(f.view->launch());
    EXPECT_TRUE(f.view->isStarted());
    EXPECT_NE(engine::webmodule::factory(), nullptr);
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    EXPECT_TRUE(loaded.contains("libportal_web.so"));
    EXPECT_TRUE(loaded.contains("libQt6WebEngineCore"));
}

TEST(FormsWebViewTest, RootRunsTheBrowserWithoutItsSandbox)
{
    using engine::webruntime::flagsWithNoSandbox;
    EXPECT_EQ(flagsWithNoSandbox(""), QByteArray("--no-sandbox"));
    EXPECT_EQ(flagsWithNoSandbox("--disable-gpu"), QByteArray("--disable-gpu --no-sandbox"));
    EXPECT_EQ(flagsWithNoSandbox("--no-sandbox --x"), QByteArray("--no-sandbox --x"));
    EXPECT_EQ(flagsWithNoSandbox("  --a  "), QByteArray("--a --no-sandbox"));

    ViewFixture f;
    ASSERT_TRUE(f.view->launch());
    const bool set = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains("--no-sandbox");
    EXPECT_EQ(set, geteuid() == 0);
}

TEST(FormsWebViewTest, ScriptsCannotOpenWindows)
{
    ViewFixture f;
    f.pages.page(QStringLiteral("/popup"),
                 "<html><body><script>"
                 "var w = window.open('http://127.0.0.1:PORT/other', '_blank');"
                 "document.title = 'popup:' + (w ? 'opened' : 'refused');"
                 "</script></body></html>");
    f.pages.page(QStringLiteral("/other"), "<html><body>other</body></html>");
    EXPECT_EQ(f.titleAfter(QStringLiteral("/popup"), QStringLiteral("popup:")), QStringLiteral("popup:refused"));
    f.world.step(0.3);
    EXPECT_EQ(f.pages.paths(), QStringList{QStringLiteral("/popup")});
    EXPECT_TRUE(f.world.opener().opened().isEmpty());
}

// Refused addresses are neither loaded nor handed to the device's browser: only the player's
// own click on a link does that.
TEST(FormsWebViewTest, FilesScriptsAndOtherHostsAreNotLoaded)
{
    struct Case {
        const char* name;
        QUrl address;
    };
    ViewFixture f;
    const QList<Case> cases = {
        {"a file", QUrl(QStringLiteral("file:///etc/hostname"))},
        {"a script address", QUrl(QStringLiteral("javascript:alert(1)"))},
        {"a data page", QUrl(QStringLiteral("data:text/html,<b>x</b>"))},
        {"another host", QUrl(QStringLiteral("http://elsewhere.invalid/"))},
        {"a user name before the host", QUrl(QStringLiteral("http://127.0.0.1@elsewhere.invalid/"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int refused = f.view->refusedCount();
        EXPECT_FALSE(f.view->load(c.address));
        f.world.step(0.05);
        EXPECT_EQ(f.view->refusedCount(), refused + 1);
        EXPECT_TRUE(f.world.opener().opened().isEmpty());
    }
    EXPECT_TRUE(f.pages.requests().isEmpty());
}

TEST(FormsWebViewTest, AccountPagesAreHttpsOnly)
{
    ViewFixture f;
    configureAccountWebView(*f.view); // back to the account pages' own policy
    EXPECT_FALSE(f.view->load(f.pages.url(QStringLiteral("/cookies"))));
    f.world.step(0.05);
    // Plain http on the operator's host is not shown, nor handed to the browser unasked.
    EXPECT_TRUE(f.world.opener().opened().isEmpty());
    EXPECT_TRUE(f.pages.requests().isEmpty());
}

TEST(FormsWebViewTest, ViewFollowsItsNodeAndHides)
{
    ViewFixture f;
    f.pages.page(QStringLiteral("/blank"), "<html><head><title>blank</title></head></html>");
    f.view->show();
    EXPECT_EQ(f.titleAfter(QStringLiteral("/blank"), QStringLiteral("blank")), QStringLiteral("blank"));
    f.world.step(0.05);
    EXPECT_TRUE(f.view->isVisibleNow());
    f.view->node()->setActive(false);
    EXPECT_FALSE(f.view->isVisibleNow());
    f.view->node()->setActive(true);
    EXPECT_TRUE(f.view->isVisibleNow());
    f.view->hide();
    EXPECT_FALSE(f.view->isVisibleNow());
}

// Over the game's window the page is a child of it, placed where its node is on the
// letterboxed screen, and it follows the window's size.
TEST(FormsWebViewTest, OverAWindowThePageSitsOnItsNodesRect)
{
    FormsWorld world;
    engine::Window window(world.engine(), QStringLiteral("test"));
    window.show(QSize(853, 480)); // half the reference screen
    engine::Node* node = world.engine().root().createChild(QStringLiteral("View"));
    node->setSize(800, 600);
    node->setPosition(-1, 0);
    auto* view = node->addComponent<engine::WebView>();
    ASSERT_TRUE(view->launch());
    EXPECT_TRUE(view->isOverWindow());
    EXPECT_EQ(view->placement(), QRect(226, 90, 400, 300));
    window.resize(QSize(1706, 960));
    world.step(1.0 / 60);
    EXPECT_EQ(view->placement(), QRect(452, 180, 800, 600));
    node->destroy();
    world.step(1.0 / 60);
}

// The page is really drawn over the game's window, where its node is (/tmp/forms_web_view_window.png).
TEST(FormsWebViewTest, ThePageIsDrawnOverTheGameWindow)
{
    FormsWorld world;
    testsupport::HttpResponder pages;
    pages.page(QStringLiteral("/red"), "<html><body style='background:#e02020'><h1>Trang</h1></body></html>");
    engine::Window window(world.engine(), QStringLiteral("test"));
    window.show(QSize(1706, 960));
    engine::Node* node = world.engine().root().createChild(QStringLiteral("View"));
    node->setSize(800, 500);
    auto* view = node->addComponent<engine::WebView>();
    view->setPolicy(engine::WebPolicy{{QStringLiteral("127.0.0.1")}, false});
    view->show();
    ASSERT_TRUE(view->load(pages.url(QStringLiteral("/red"))));

    QWidget* host = engine::Window::widgetOf(world.engine());
    ASSERT_NE(host, nullptr);
    QImage shot;
    const bool drawn = world.stepUntil(
        [&] {
            shot = host->grab().toImage();
            return shot.pixelColor(853, 480) == QColor(0xe0, 0x20, 0x20);
        },
        15000);
    shot.save(QStringLiteral("/tmp/forms_web_view_window.png"));
    EXPECT_TRUE(drawn);
    EXPECT_NE(shot.pixelColor(300, 480), QColor(0xe0, 0x20, 0x20)); // left of the node: the game
    EXPECT_NE(shot.pixelColor(853, 150), QColor(0xe0, 0x20, 0x20)); // above it
    node->destroy();
    world.step(1.0 / 60);
}

TEST(FormsWebViewTest, WithoutAWindowThePageIsOffscreenAtItsNodesSize)
{
    ViewFixture f;
    ASSERT_TRUE(f.view->launch());
    EXPECT_FALSE(f.view->isOverWindow());
    EXPECT_EQ(f.view->placement().size(), QSize(800, 600));
}

} // namespace
} // namespace entry::test
