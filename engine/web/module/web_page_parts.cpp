/*
 * Builds and wires the browser objects of one view: an in-memory profile, the request gate on it,
 * the page and the widget that shows it. Requests pass through the gate, navigations and console
 * lines go through the page's hooks, and load, close and process events reach the engine through
 * the connections made in the constructor. The objects refer to each other without owning each
 * other, so the order of making and of destroying them matters.
 */
#include "engine/web/module/web_page_parts.h"

#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>

namespace engine {

namespace {

// Applied to the profile's settings and again to the page's own, so both levels hold the same
// values.
void lockDown(QWebEngineSettings* s)
{
    using S = QWebEngineSettings;
    for (S::WebAttribute off : {S::LocalContentCanAccessFileUrls, S::LocalContentCanAccessRemoteUrls,
                                S::AllowRunningInsecureContent, S::JavascriptCanOpenWindows,
                                S::JavascriptCanAccessClipboard, S::JavascriptCanPaste, S::PluginsEnabled,
                                S::PdfViewerEnabled, S::AllowGeolocationOnInsecureOrigins, S::ScreenCaptureEnabled,
                                S::FullScreenSupportEnabled, S::AllowWindowActivationFromJavaScript})
        s->setAttribute(off, false);
    // Only the interfaces a page can reach over the network, never the machine's local ones.
    s->setAttribute(S::WebRTCPublicInterfacesOnly, true);
}

} // namespace

WebPageParts::WebPageParts(const WebPolicy& policy, QWidget* host, Hooks hooks)
    : m_gate(std::make_unique<RequestGate>(policy)),
      // A profile without a storage name is off the record: cookies, cache and storage live in
      // memory and die with it.
      m_profile(std::make_unique<QWebEngineProfile>())
{
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    lockDown(m_profile->settings());
    // The profile does not take ownership of the interceptor: m_gate has to outlive it.
    m_profile->setUrlRequestInterceptor(m_gate.get());
    // A download is cancelled as soon as it is announced, so no file is written for the page.
    QObject::connect(m_profile.get(), &QWebEngineProfile::downloadRequested, m_profile.get(),
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });

    LockedPage::Hooks pageHooks;
    // Each hook is moved out separately, to the page here or into one of the lambdas below; hooks
    // is not to be used afterwards.
    pageHooks.navigate = std::move(hooks.navigate);
    pageHooks.message = std::move(hooks.message);
    m_page = std::make_unique<LockedPage>(m_profile.get(), std::move(pageHooks));
    lockDown(m_page->settings());

    QWebEnginePage* page = m_page.get();
    QObject::connect(page, &QWebEnginePage::loadingChanged, page,
                     [finished = std::move(hooks.loadFinished)](const QWebEngineLoadingInfo& info) {
                         if (!finished)
                             return;
                         // Only success and failure are reported. The started and stopped statuses
                         // match neither branch, so a load that was stopped does not call the
                         // hook.
                         if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                             finished(true, QString());
                         else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                             finished(false, info.errorString());
                     });
    QObject::connect(page, &QWebEnginePage::windowCloseRequested, page,
                     [closed = std::move(hooks.closeRequested)] {
                         if (closed)
                             closed();
                     });
    // A normal end of the render process is not reported; a crash, a kill or an abnormal exit is.
    QObject::connect(page, &QWebEnginePage::renderProcessTerminated, page,
                     [ended = std::move(hooks.processEnded)](QWebEnginePage::RenderProcessTerminationStatus status,
                                                             int) {
                         if (ended && status != QWebEnginePage::NormalTerminationStatus)
                             ended();
                     });

    m_view = new QWebEngineView(host);
    // The view does not become the page's owner; m_page keeps it, and deleting the view leaves the
    // page alive.
    m_view->setPage(page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    // Stays hidden until the engine has placed it and asks for it to be shown.
    m_view->hide();
}

WebPageParts::~WebPageParts()
{
    // The guarded pointer does not own the view, so it is deleted by hand. If the host window has
    // already deleted it, the pointer is null and the delete does nothing.
    delete m_view.data();
    m_page.reset();
    m_profile.reset();
    m_gate.reset();
}

// No expiry date is set, which makes it a session cookie. It covers every path on the origin's
// host.
void WebPageParts::setCookie(const QUrl& origin, const QByteArray& name, const QByteArray& value, bool httpOnly)
{
    QNetworkCookie cookie(name, value);
    cookie.setDomain(origin.host());
    cookie.setPath(QStringLiteral("/"));
    // For an https origin the cookie is sent over https only; for plain http the flag must stay
    // off, or the cookie would not go back to that origin.
    cookie.setSecure(origin.scheme() == QLatin1String("https"));
    cookie.setHttpOnly(httpOnly);
    m_profile->cookieStore()->setCookie(cookie, origin);
}

} // namespace engine
