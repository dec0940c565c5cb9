#include "engine/web/web_view_parts.h"

#include "engine/web/web_view.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>

namespace engine {

namespace {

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

std::unique_ptr<WebViewParts> WebViewParts::make(WebView& owner, QWidget* host)
{
    auto parts = std::make_unique<WebViewParts>();
    // A profile without a storage name is off the record: cookies, cache and storage live in
    // memory and die with it.
    parts->profile = std::make_unique<QWebEngineProfile>();
    parts->profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    parts->profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    lockDown(parts->profile->settings());
    QObject::connect(parts->profile.get(), &QWebEngineProfile::downloadRequested, parts->profile.get(),
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });

    Weak<WebView> self(&owner);
    LockedPage::Hooks hooks;
    hooks.navigate = [self](const QUrl& address, bool mainFrame) {
        WebView* view = self.get();
        if (!view)
            return false;
        if (view->m_policy.allows(address) || address == QUrl(QStringLiteral("about:blank")))
            return true;
        view->refuse(address, mainFrame);
        return false;
    };
    hooks.message = [self](const QString& text) {
        if (WebView* view = self.get(); view && view->m_onMessage)
            view->m_onMessage(text);
    };
    parts->page = std::make_unique<LockedPage>(parts->profile.get(), std::move(hooks));
    lockDown(parts->page->settings());

    QWebEnginePage* page = parts->page.get();
    QObject::connect(page, &QWebEnginePage::loadingChanged, page, [self](const QWebEngineLoadingInfo& info) {
        WebView* view = self.get();
        if (!view || !view->m_onLoadFinished)
            return;
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            view->m_onLoadFinished(true, QString());
        else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            view->m_onLoadFinished(false, info.errorString());
    });
    QObject::connect(page, &QWebEnginePage::windowCloseRequested, page, [self] {
        if (WebView* view = self.get(); view && view->m_onCloseRequested)
            view->m_onCloseRequested();
    });
    QObject::connect(page, &QWebEnginePage::renderProcessTerminated, page,
                     [self](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                         if (WebView* view = self.get(); view && status != QWebEnginePage::NormalTerminationStatus)
                             view->fail(QStringLiteral("the page's process ended"));
                     });

    parts->topLevel = host == nullptr;
    parts->view = new QWebEngineView(host);
    parts->view->setPage(page);
    parts->view->setContextMenuPolicy(Qt::NoContextMenu);
    parts->view->hide();
    return parts;
}

WebViewParts::~WebViewParts()
{
    delete view.data();
    page.reset();
    profile.reset();
}

} // namespace engine
