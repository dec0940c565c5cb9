#include "entry/forms/account_web_views.h"

#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "engine/engine.h"
#include "engine/single_live.h"
#include "engine/web/web_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/forms/account_requests.h"
#include "entry/forms/account_web_view_setup.h"
#include "entry/forms/lobby_link.h"
#include "entry/shell.h"
#include "entry/shell_log.h"

namespace entry {

namespace {

engine::SingleLive<AccountWebViews, engine::Newcomer::TakesThePlace> s_live;
constexpr int kProfilePanelSlot = 13;

} // namespace

AccountWebViews* AccountWebViews::instance()
{
    return s_live.get();
}

void AccountWebViews::awake()
{
    s_live.claim(this);
    m_layout.webFrameClose->addOnClick([this] { CloseWebViewAuthen(); });
    m_layout.webFrameLostPassClose->addOnClick([this] { CloseWebViewLostPass(); });
}

void AccountWebViews::onDestroy()
{
    s_live.release(this);
}

void AccountWebViews::update(double)
{
    // A refusal shown before the player logged in is stale once the login went through.
    if (m_refusal == Refusal::ShownLoggedOut && services::AppState::instance().isLoggedIn)
        clearRefusal();
}

void AccountWebViews::openWebview(const QString& address, bool recovery)
{
    // Every address that comes here is one the game server handed out.
    const QUrl url(address, QUrl::StrictMode);
    if (!m_hosts.remember(url)) {
        // The host only: a page handed out for this player may carry its session in the address.
        qCWarning(lcShell) << "web view: refused to open a page on" << url.host();
        Utils::ShowError(kRefusedAddressText);
        m_refusal = services::AppState::instance().isLoggedIn ? Refusal::ShownLoggedIn : Refusal::ShownLoggedOut;
        return;
    }
    clearRefusal();
    if (LoadingControl* shell = LoadingControl::instance())
        shell->node()->setAsLastSibling();
    (recovery ? m_layout.webFrameLostPass : m_layout.webFrame)->setActive(true);

    engine::WebView* view = m_webView.get();
    if (!view)
        view = makeView();
    // Again on every page: its host is now one the view may show and fetch from.
    configureAccountWebView(*view, m_hosts.handedOut());
    m_webViewError.clear();
    if (!view->load(url))
        return;
    view->show();
}

engine::WebView* AccountWebViews::makeView()
{
    engine::Node* node = makeWebViewNode(m_layout.webViewHost);
    auto* view = node->addComponent<engine::WebView>();
    m_webView = view;
    engine::Weak<AccountWebViews> self(this);
    engine::Weak<engine::WebView> weakView(view);
    view->setOnMessage([](const QString& text) { qCDebug(lcShell).noquote() << "web view: message" << text; });
    view->setOnLoadFinished([self, weakView](bool ok, const QString& error) {
        AccountWebViews* views = self.get();
        engine::WebView* v = weakView.get();
        if (!views || !v)
            return;
        if (ok)
            v->show();
        else
            views->m_webViewError = error;
    });
    view->setOnCloseRequested([self, weakView] {
        // Only the current view may close itself.
        if (AccountWebViews* views = self.get(); views && weakView && views->m_webView == weakView)
            views->closeView(weakView.get());
    });
    view->setOnFailed([self, weakView](const QString&) {
        if (AccountWebViews* views = self.get(); views && weakView)
            views->onViewFailed(weakView.get());
    });
    return view;
}

void AccountWebViews::closeView(engine::WebView* view)
{
    view->hide();
    view->node()->destroy();
    if (m_webView.get() == view)
        m_webView.reset();
}

void AccountWebViews::onViewFailed(engine::WebView* view)
{
    // The player learns why nothing shows; the frames go so that the game stays usable.
    closeView(view);
    m_layout.webFrame->setActive(false);
    m_layout.webFrameLostPass->setActive(false);
    Utils::ShowError(kCannotShowPagesText);
}

void AccountWebViews::CloseWebViewAuthen()
{
    startClose(false);
}

void AccountWebViews::CloseWebViewLostPass()
{
    startClose(true);
}

void AccountWebViews::clearRefusal()
{
    if (m_refusal == Refusal::None)
        return;
    m_refusal = Refusal::None;
    LoadingControl* shell = LoadingControl::instance();
    if (!shell)
        return;
    // Only while the dialog still says it: a later error in the same dialog stays.
    const ShellLayout& l = shell->layout();
    if (l.errorPanel->activeSelf() && l.errorText->text() == kRefusedAddressText)
        shell->showErrorPanel(false);
    if (l.errorPanel2->activeSelf() && l.errorText2->text() == kRefusedAddressText)
        shell->showErrorPanel2(false);
}

void AccountWebViews::startClose(bool recovery)
{
    clearRefusal();
    if (engine::Engine* e = engine())
        e->routines().start(this, closeRoutine(m_webView, recovery));
}

engine::Routine AccountWebViews::closeRoutine(engine::Weak<engine::WebView> view, bool recovery)
{
    co_await engine::WaitSeconds{kCloseDelaySeconds};
    // The view current when the close was asked for; another close may have taken it already.
    if (engine::WebView* v = view.get())
        closeView(v);
    if (recovery) {
        m_layout.webFrameLostPass->setActive(false);
        co_return;
    }
    if (const LobbyCalls* lobby = LobbyLink::calls(); lobby && lobby->checkShowButton)
        lobby->checkShowButton();
    m_layout.webFrame->setActive(false);
    LoadingControl* shell = LoadingControl::instance();
    if (shell && shell->loadingGojList.has(kProfilePanelSlot)) {
        // Shown again at once so that it rebuilds with the new phone number and balance.
        engine::Node* profile = shell->loadingGojList.get(kProfilePanelSlot);
        if (profile->activeSelf()) {
            profile->setActive(false);
            profile->setActive(true);
        }
    }
    ReloadInfoPlayerAfterCloseWebView();
}

void AccountWebViews::ReloadInfoPlayerAfterCloseWebView()
{
    accountrequests::requestProfileReload(this);
}

} // namespace entry
