#include "engine/web/web_view.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/view/window.h"
#include "engine/web/web_runtime.h"
#include "engine/web/web_view_parts.h"

#include <QDebug>
#include <QNetworkCookie>
#include <QTimer>
#include <QWebEngineCookieStore>

namespace engine {

WebView::WebView() = default;
WebView::~WebView() = default;

bool WebView::isStarted() const
{
    return m_parts && m_parts->view;
}

bool WebView::launch()
{
    if (isStarted())
        return true;
    if (m_failed)
        return false;
    const QString why = webruntime::whyCannotStart();
    if (!why.isEmpty()) {
        fail(why);
        return false;
    }
    webruntime::prepareFlags();
    m_parts = WebViewParts::make(*this, engine() ? Window::widgetOf(*engine()) : nullptr);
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
    QNetworkCookie cookie(c.name, c.value);
    cookie.setDomain(c.origin.host());
    cookie.setPath(QStringLiteral("/"));
    cookie.setSecure(c.origin.scheme() == QLatin1String("https"));
    cookie.setHttpOnly(c.httpOnly);
    m_parts->profile->cookieStore()->setCookie(cookie, c.origin);
}

void WebView::setPolicy(WebPolicy policy)
{
    m_policy = std::move(policy);
    if (m_parts)
        m_parts->gate->setPolicy(m_policy);
}

int WebView::blockedCount() const
{
    return m_parts ? m_parts->gate->blockedCount() : 0;
}

bool WebView::load(const QUrl& address)
{
    if (!m_policy.allows(address)) {
        refuse(address);
        return false;
    }
    if (!launch())
        return false;
    m_requested = address;
    m_parts->page->load(address);
    return true;
}

QUrl WebView::url() const
{
    return isStarted() ? m_parts->page->url() : QUrl();
}

QString WebView::title() const
{
    return isStarted() ? m_parts->page->title() : QString();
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
    return isStarted() && m_parts->view->isVisible();
}

QRect WebView::placement() const
{
    return isStarted() ? m_parts->geometry : QRect();
}

bool WebView::isOverWindow() const
{
    return isStarted() && !m_parts->topLevel;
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
    QTimer::singleShot(0, [self, address] {
        if (WebView* view = self.get(); view && view->m_onOpenOutside)
            view->m_onOpenOutside(address);
    });
}

void WebView::fail(const QString& reason)
{
    qCWarning(lcEngine) << "web view: cannot show pages:" << reason;
    m_failed = true;
    if (isStarted())
        m_parts->view->hide();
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
    m_parts.reset();
}

void WebView::syncVisibility()
{
    if (!isStarted())
        return;
    const bool visible = m_shown && !m_failed && node() && node()->activeInHierarchy() && enabled();
    if (visible)
        syncGeometry();
    m_parts->view->setVisible(visible);
}

void WebView::syncGeometry()
{
    if (!isStarted() || !node())
        return;
    // The node's rect on the y-down reference screen, then on the window as it is letterboxed.
    const QRectF local = node()->rect();
    const QTransform toWorld = node()->worldTransform();
    const QRectF world = toWorld.mapRect(local);
    const QRectF reference(world.x(), Engine::kReferenceHeight - world.y() - world.height(), world.width(),
                           world.height());
    QRect target;
    if (m_parts->topLevel) {
        target = QRect(QPoint(0, 0), reference.size().toSize());
    } else {
        const QWidget* host = m_parts->view->parentWidget();
        target = letterbox(host->size()).mapRect(reference).toAlignedRect();
    }
    if (target == m_parts->geometry)
        return;
    m_parts->geometry = target;
    if (m_parts->topLevel)
        m_parts->view->resize(target.size().expandedTo(QSize(1, 1)));
    else
        m_parts->view->setGeometry(target);
}

} // namespace engine
