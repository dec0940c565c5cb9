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
    parts->gate = std::make_unique<RequestGate>(owner.m_policy);
    // A profile without a storage name is off the record: cookies, cache and storage live in
    // memory and die with it.
    parts->profile = std::make_unique<QWebEngineProfile>();
    parts->profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    parts->profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    lockDown(parts->profile->settings());
    parts->profile->setUrlRequestInterceptor(parts->gate.get());
    QObject::connect(parts->profile.get(), &QWebEngineProfile::downloadRequested, parts->profile.get(),
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });

    Weak<WebView> self(&owner);
    LockedPage::Hooks hooks;
    hooks.navigate = [self](const QUrl& address, WebPolicy::Navigation how, bool mainFrame) {
        WebView* view = self.get();
        if (!view || !view->m_parts)
            return false;
        const bool byUser = view->m_parts->input && view->m_parts->input->recent();
        const WebPolicy::Verdict verdict = view->m_policy.judge(address, how, mainFrame, byUser);
        if (verdict == WebPolicy::Verdict::Load)
            return true;
        view->refuse(address);
        if (verdict == WebPolicy::Verdict::OpenOutside)
            view->openOutside(address);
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
    parts->input = std::make_unique<UserInputWatch>(parts->view.data());
    return parts;
}

WebViewParts::~WebViewParts()
{
    delete view.data();
    input.reset();
    page.reset();
    profile.reset();
    gate.reset();
}

} // namespace engine
