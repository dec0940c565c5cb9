// The web view's lock-down against live pages on loopback: requests to hosts outside its policy
// never leave the machine, only the player's own click sends a link to the device's browser,
// and script dialogs and file choosers get nothing.
#include "engine/node.h"
#include "engine/web/web_view.h"
#include "tests/entry/forms/forms_web_fixture.h"
#include "tests/support/log_catcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace entry::test {
namespace {

// The locked-down view on 127.0.0.1, next to a second host, 127.0.0.2, that no page may reach.
struct LockdownFixture : WebViewFixture {
    testsupport::HttpResponder elsewhere{QHostAddress(QStringLiteral("127.0.0.2"))};

    // The widget the page takes its input through, once the page is shown.
    QWidget* pageInput() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QWebEngineView") && w->isVisible())
                return w->focusProxy() ? w->focusProxy() : w;
        return nullptr;
    }

    // Shows the page, loads it and waits until it has the keyboard with the element `id` focused
    // (its script writes "ready" into the title then).
    bool focusedPage(const QString& path, const QByteArray& body, const QByteArray& id)
    {
        pages.page(path, "<html><body>" + body + "<script>"
                         "document.getElementById('" + id + "').focus();"
                         "setInterval(function () {"
                         "  if (document.hasFocus() && document.activeElement.id === '" + id + "')"
                         "    document.title = 'ready';"
                         "}, 20);"
                         "</script></body></html>");
        view->show();
        if (!view->load(pages.url(path)))
            return false;
        return world.stepUntil(
            [&] {
                if (QWidget* input = pageInput(); input && !input->hasFocus()) {
                    input->window()->activateWindow();
                    input->setFocus();
                }
                return view->title() == u"ready";
            },
            15000);
    }

    // The player presses a key on the focused element: Enter is the view's own input, as a
    // click would be (offscreen, the browser takes key presses reliably, mouse presses not).
    bool pressKey(Qt::Key key, const QString& text)
    {
        QWidget* input = pageInput();
        if (!input)
            return false;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(input, &press);
        QApplication::sendEvent(input, &release);
        return true;
    }
    bool pressEnter() { return pressKey(Qt::Key_Return, QStringLiteral("\r")); }
};

// Counts (and closes) every modal dialog that comes up while it lives.
class DialogWatch {
public:
    DialogWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++m_seen;
                modal->close();
            }
        });
        m_timer.start(20);
    }
    int seen() const { return m_seen; }

private:
    QTimer m_timer;
    int m_seen = 0;
};

TEST(FormsWebLockdownTest, RequestsToAnotherHostNeverLeave)
{
    LockdownFixture f;
    f.elsewhere.page(QStringLiteral("/fetch"), "{}");
    const QByteArray port = QByteArray::number(f.elsewhere.url({}).port());
    const QByteArray other = "http://127.0.0.2:" + port;
    f.pages.page(QStringLiteral("/own.css"), "body{}");
    f.pages.page(QStringLiteral("/page"),
                 "<html><head>"
                 "<link rel='stylesheet' href='" + other + "/style.css'>"
                 "<link rel='stylesheet' href='/own.css'>"
                 "<script src='" + other + "/script.js'></script>"
                 "</head><body><img src='" + other + "/picture.png'><iframe src='" + other + "/frame'></iframe>"
                 "<script>"
                 "try { new WebSocket('ws://127.0.0.2:" + port + "/socket'); } catch (e) {}"
                 "window.addEventListener('load', function () {"
                 "  var done = function (what) {"
                 "    var x = new XMLHttpRequest();"
                 "    x.open('GET', '" + other + "/xhr');"
                 "    x.onloadend = function () { document.title = 'done:' + what; };"
                 "    x.send();"
                 "  };"
                 "  fetch('" + other + "/fetch').then(function () { done('fetched'); }, function () { done('refused'); });"
                 "});"
                 "</script></body></html>");

    EXPECT_EQ(f.titleAfter(QStringLiteral("/page"), QStringLiteral("done:")), QStringLiteral("done:refused"));
    f.world.step(0.1);
    EXPECT_TRUE(f.elsewhere.paths().isEmpty()) << f.elsewhere.paths().join(u' ').toStdString();
    // The page's own host still serves it: the gate is not simply shut.
    EXPECT_TRUE(f.pages.paths().contains(QStringLiteral("/own.css"))) << f.pages.paths().join(u' ').toStdString();
    EXPECT_GE(f.view->blockedCount(), 6); // style, script, picture, socket, fetch, request

    // Hosts added to the policy later are let through from then on.
    f.view->setPolicy(engine::WebPolicy{{QStringLiteral("127.0.0.1")}, false, {QStringLiteral("127.0.0.2")}});
    f.pages.page(QStringLiteral("/later"),
                 "<html><body><script>fetch('" + other + "/fetch').then(function () { document.title = 'later:fetched'; },"
                 " function () { document.title = 'later:refused'; });</script></body></html>");
    f.titleAfter(QStringLiteral("/later"), QStringLiteral("later:"));
    EXPECT_EQ(f.elsewhere.paths(), QStringList{QStringLiteral("/fetch")});
}

// A script clicking a link or moving the page to another host gets no further than a log line:
// the browser reports both as clicked links, only the player's own input tells them apart.
TEST(FormsWebLockdownTest, AScriptsNavigationToAnotherHostOpensNothing)
{
    LockdownFixture f;
    f.pages.page(QStringLiteral("/script"),
                 "<html><body><a id='out' href='https://elsewhere.invalid/offer'>out</a><script>"
                 "document.getElementById('out').click();"
                 "setTimeout(function () { location.href = 'https://elsewhere.invalid/moved'; }, 50);"
                 "setTimeout(function () { document.title = 'script:stayed'; }, 400);"
                 "</script></body></html>");
    EXPECT_EQ(f.titleAfter(QStringLiteral("/script"), QStringLiteral("script:")), QStringLiteral("script:stayed"));
    ASSERT_TRUE(f.world.stepUntil([&] { return f.view->refusedCount() >= 2; }));
    f.world.step(0.1);
    EXPECT_TRUE(f.world.opener().opened().isEmpty());
    EXPECT_EQ(f.view->url(), f.pages.url(QStringLiteral("/script")));
}

// A link the player follows with their own input goes to the device's browser, and the view
// stays on its page.
TEST(FormsWebLockdownTest, ALinkThePlayerFollowsGoesToTheBrowser)
{
    LockdownFixture f;
    ASSERT_TRUE(f.focusedPage(QStringLiteral("/link"), "<a id='out' href='https://elsewhere.invalid/offer?x=1'>out</a>", "out"));
    EXPECT_TRUE(f.world.opener().opened().isEmpty());
    ASSERT_TRUE(f.pressEnter());
    ASSERT_TRUE(f.world.stepUntil([&] { return !f.world.opener().opened().isEmpty(); }, 15000));
    EXPECT_EQ(f.world.opener().opened(), QList<QUrl>{QUrl(QStringLiteral("https://elsewhere.invalid/offer?x=1"))});
    EXPECT_EQ(f.view->url(), f.pages.url(QStringLiteral("/link")));
}

// A letter typed on the page is no click: a script that navigates on it stays refused.
TEST(FormsWebLockdownTest, TypingALetterSendsNothingToTheBrowser)
{
    LockdownFixture f;
    ASSERT_TRUE(f.focusedPage(QStringLiteral("/typing"),
                              "<div id='pad' tabindex='0'>pad</div><script>"
                              "document.getElementById('pad').addEventListener('keydown', function () {"
                              "  location.href = 'https://elsewhere.invalid/typed';"
                              "});</script>",
                              "pad"));
    const int refused = f.view->refusedCount();
    ASSERT_TRUE(f.pressKey(Qt::Key_A, QStringLiteral("a")));
    ASSERT_TRUE(f.world.stepUntil([&] { return f.view->refusedCount() > refused; }, 15000));
    f.world.step(0.1);
    EXPECT_TRUE(f.world.opener().opened().isEmpty());
}

TEST(FormsWebLockdownTest, ScriptDialogsAreAnsweredWithNothing)
{
    testsupport::LogCatcher log;
    LockdownFixture f;
    DialogWatch dialogs;
    f.pages.page(QStringLiteral("/dialogs"),
                 "<html><body><script>"
                 "alert('a');"
                 "var yes = confirm('b');"
                 "var answer = prompt('c', 'suggested');"
                 "document.title = 'dialogs:' + yes + ':' + answer;"
                 "</script></body></html>");
    EXPECT_EQ(f.titleAfter(QStringLiteral("/dialogs"), QStringLiteral("dialogs:")), QStringLiteral("dialogs:false:null"));
    EXPECT_EQ(dialogs.seen(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("alert was dropped"))) << log.text();
}

TEST(FormsWebLockdownTest, AFileChooserGetsNoFile)
{
    testsupport::LogCatcher log;
    LockdownFixture f;
    DialogWatch dialogs;
    ASSERT_TRUE(f.focusedPage(QStringLiteral("/file"), "<input id='f' type='file'>", "f"));
    ASSERT_TRUE(f.pressEnter());
    EXPECT_TRUE(f.world.stepUntil([&] { return log.contains(QStringLiteral("asked for a file")) || dialogs.seen() > 0; },
                                  15000));
    EXPECT_EQ(dialogs.seen(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("asked for a file; none given"))) << log.text();
}

} // namespace
} // namespace entry::test
