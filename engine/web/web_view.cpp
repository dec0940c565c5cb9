/*
 * Runs a web page in a widget that follows a scene node, either over the game's window or as a
 * window of its own. load() checks the policy, launch() makes the browser parts and connects their
 * hooks back to this view, and navigations the page reports come to navigate() for a verdict.
 * Visibility and placement are worked out afresh from the view's flags and its node by two sync
 * methods, which the setters and node callbacks share.
 */
#include "engine/web/web_view.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/view/window.h"
#include "engine/web/user_input_watch.h"
#include "engine/web/web_module.h"
#include "engine/web/web_runtime.h"

#include <QDebug>
#include <QTimer>
#include <QWidget>

namespace engine {

WebView::WebView() = default;
WebView::~WebView() = default;

// m_page can outlive its widget: a host window deletes its child widgets, after which widget()
// gives null and the view no longer counts as started.
bool WebView::isStarted() const
{
    return m_page && m_page->widget();
}

bool WebView::launch()
{
    if (isStarted())
        return true;
    // While a failure is recorded, the checks below and the owner's failure callback are not
    // repeated on each load().
    if (m_failed)
        return false;
    // Comes before the module is asked for, so a process that cannot show pages does not load the
    // browser library for nothing.
    const QString why = webruntime::whyCannotStart();
    if (!why.isEmpty()) {
        fail(why);
        return false;
    }
    QString moduleError;
    webmodule::Factory* factory = webmodule::factory(&moduleError);
    if (!factory) {
        fail(moduleError);
        return false;
    }
    // Has to run before makePage, because the browser takes its flags from the environment when it
    // starts.
    webruntime::prepareFlags();
    // The hooks are kept by the page's parts, so they hold a weak handle: a call that comes after
    // the view is gone finds null, and a navigation is then refused.
    Weak<WebView> self(this);
    webmodule::Page::Hooks hooks;
    hooks.navigate = [self](const QUrl& address, WebPolicy::Navigation how, bool mainFrame) {
        WebView* view = self.get();
        return view && view->navigate(address, how, mainFrame);
    };
    hooks.message = [self](const QString& text) {
        if (WebView* view = self.get(); view && view->m_onMessage)
            view->m_onMessage(text);
    };
    hooks.loadFinished = [self](bool ok, const QString& error) {
        if (WebView* view = self.get(); view && view->m_onLoadFinished)
            view->m_onLoadFinished(ok, error);
    };
    hooks.closeRequested = [self] {
        if (WebView* view = self.get(); view && view->m_onCloseRequested)
            view->m_onCloseRequested();
    };
    hooks.processEnded = [self] {
        if (WebView* view = self.get())
            view->fail(QStringLiteral("the page's process ended"));
    };
    QWidget* host = engine() ? Window::widgetOf(*engine()) : nullptr;
    // Remembered for syncGeometry, which sets only the size of a window of its own but the whole
    // rectangle of a child widget.
    m_topLevel = host == nullptr;
    m_page = factory->makePage(m_policy, host, std::move(hooks));
    m_input = std::make_unique<UserInputWatch>(m_page->widget());
    // Cookies are set before launch() returns, and so before load() asks for the first page.
    applyCookies();
    syncGeometry();
    syncVisibility();
    return true;
}

void WebView::setCookie(const QUrl& origin, const QByteArray& name, const QByteArray& value, bool httpOnly)
{
    // Kept, so that browser parts made again later get them too.
    m_cookies.append({origin, name, value, httpOnly});
    if (isStarted())
        applyCookie(m_cookies.last());
}

void WebView::applyCookies()
{
    for (const Cookie& c : std::as_const(m_cookies))
        applyCookie(c);
}

void WebView::applyCookie(const Cookie& c)
{
    m_page->setCookie(c.origin, c.name, c.value, c.httpOnly);
}

bool WebView::navigate(const QUrl& address, WebPolicy::Navigation how, bool mainFrame)
{
    // Null while a first makePage is still running and during teardown; a navigation asked for
    // then is refused.
    if (!m_page)
        return false;
    const bool byUser = m_input && m_input->recent();
    const WebPolicy::Verdict verdict = m_policy.judge(address, how, mainFrame, byUser);
    if (verdict == WebPolicy::Verdict::Load)
        return true;
    // An address that is handed outside is counted and logged as refused too, since this view does
    // not go there.
    refuse(address);
    if (verdict == WebPolicy::Verdict::OpenOutside)
        openOutside(address);
    return false;
}

void WebView::setPolicy(WebPolicy policy)
{
    // Kept even when there is no page yet, since launch() gives m_policy to makePage. A running
    // page passes it on to its request gate.
    m_policy = std::move(policy);
    if (m_page)
        m_page->setPolicy(m_policy);
}

int WebView::blockedCount() const
{
    return m_page ? m_page->blockedCount() : 0;
}

bool WebView::load(const QUrl& address)
{
    // Checked before launch(), so a refused address does not start the browser.
    if (!m_policy.allows(address)) {
        refuse(address);
        return false;
    }
    if (!launch())
        return false;
    m_requested = address;
    m_page->load(address);
    return true;
}

QUrl WebView::url() const
{
    return isStarted() ? m_page->url() : QUrl();
}

QString WebView::title() const
{
    return isStarted() ? m_page->title() : QString();
}

void WebView::show()
{
    m_shown = true;
    syncVisibility();
}

void WebView::hide()
{
    m_shown = false;
    syncVisibility();
}

bool WebView::isVisibleNow() const
{
    return isStarted() && m_page->widget()->isVisible();
}

QRect WebView::placement() const
{
    return isStarted() ? m_geometry : QRect();
}

bool WebView::isOverWindow() const
{
    return isStarted() && !m_topLevel;
}

void WebView::refuse(const QUrl& address)
{
    ++m_refusedCount;
    qCInfo(lcEngine) << "web view: refused" << address.toDisplayString();
}

void WebView::openOutside(const QUrl& address)
{
    // Handed over after the browser's own call has returned, never from inside it.
    Weak<WebView> self(this);
    // A zero timer fires on a later pass of the event loop. The view may be gone by then, hence
    // the weak handle and the copied address.
    QTimer::singleShot(0, [self, address] {
        if (WebView* view = self.get(); view && view->m_onOpenOutside)
            view->m_onOpenOutside(address);
    });
}

void WebView::fail(const QString& reason)
{
    qCWarning(lcEngine) << "web view: cannot show pages:" << reason;
    // Set before the callback, so a show() made from inside it cannot bring the widget back:
    // syncVisibility() tests this flag.
    m_failed = true;
    if (isStarted())
        m_page->widget()->hide();
    if (m_onFailed)
        m_onFailed(reason);
}

void WebView::onEnable()
{
    syncVisibility();
}

void WebView::onDisable()
{
    syncVisibility();
}

void WebView::lateUpdate(double)
{
    syncGeometry();
}

void WebView::onDestroy()
{
    // The pointer is emptied before the page is deleted, so a hook called during the teardown sees
    // no page.
    m_page.reset();
    m_input.reset();
}

void WebView::syncVisibility()
{
    if (!isStarted())
        return;
    // show() only records the wish. The widget appears once the node is active in its hierarchy,
    // the component is enabled and no failure is recorded.
    const bool visible = m_shown && !m_failed && node() && node()->activeInHierarchy() && enabled();
    if (visible)
        syncGeometry();
    // Placed just before this, so the widget does not first appear at an outdated position.
    m_page->widget()->setVisible(visible);
}

void WebView::syncGeometry()
{
    if (!isStarted() || !node())
        return;
    // The node's rect on the y-down reference screen, then on the window as it is letterboxed.
    const QRectF local = node()->rect();
    const QTransform toWorld = node()->worldTransform();
    const QRectF world = toWorld.mapRect(local);
    // World y grows upwards, so the rectangle's top edge is y + height. With y 100 and height 50,
    // the top lies at kReferenceHeight - 150 on the y-down screen.
    const QRectF reference(world.x(), Engine::kReferenceHeight - world.y() - world.height(), world.width(),
                           world.height());
    QRect target;
    QWidget* view = m_page->widget();
    if (m_topLevel) {
        target = QRect(QPoint(0, 0), reference.size().toSize());
    } else {
        const QWidget* host = view->parentWidget();
        // Rounds outwards to whole pixels, so the widget covers the node fully: a span from 10.4
        // to 20.2 becomes 10 to 21.
        target = letterbox(host->size()).mapRect(reference).toAlignedRect();
    }
    // lateUpdate() calls this repeatedly; an unchanged rectangle does not touch the widget.
    if (target == m_geometry)
        return;
    m_geometry = target;
    // A node without area still gets a window of 1 by 1. Only the size is set, so the window keeps
    // the position it has on the desktop.
    if (m_topLevel)
        view->resize(target.size().expandedTo(QSize(1, 1)));
    else
        view->setGeometry(target);
}

} // namespace engine
