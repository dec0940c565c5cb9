#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "entry/forms/account_web_view_hosts.h"
#include "entry/forms/forms_layout.h"

#include <QString>

namespace engine {
class WebView;
}

namespace entry {

// The shell's embedded web view: the captcha, activation and password-recovery pages the game
// server hands out, shown over the game in a frame. At most one view exists; it opens only
// https pages, and its pages reach only the operator's hosts and those the server handed out.
// A refused address shows an error, taken away again when the road moves on (a page opens,
// a view closes, the player logs in). One per shell; reach it through instance().
class AccountWebViews : public engine::Component {
public:
    static inline const QString kRefusedAddressText =
        QStringLiteral("Địa chỉ trang không hợp lệ, vui lòng thử lại sau.");
    static inline const QString kCannotShowPagesText =
        QStringLiteral("Không thể hiển thị trang web trên máy này, vui lòng thử lại sau.");
    static constexpr double kCloseDelaySeconds = 0.5;

    explicit AccountWebViews(const FormsLayout& layout) : m_layout(layout) {}

    static AccountWebViews* instance();

    // Opens the view on `address` in the recovery frame or the activation frame; a second
    // call while a view exists loads the new address in it.
    void openWebview(const QString& address, bool recovery);
    // Close the view after half a second; the activation one then refreshes the profile.
    void CloseWebViewAuthen();
    void CloseWebViewLostPass();
    void ReloadInfoPlayerAfterCloseWebView();

    engine::WebView* webView() const { return m_webView.get(); }
    // The hosts of the pages handed out on the current connection.
    QStringList handedOutHosts() { return m_hosts.handedOut(); }
    const QString& webViewError() const { return m_webViewError; }

protected:
    void awake() override;
    void update(double dt) override;
    void onDestroy() override;

private:
    engine::WebView* makeView();
    void closeView(engine::WebView* view);
    void clearRefusal();
    void onViewFailed(engine::WebView* view);
    void startClose(bool recovery);
    engine::Routine closeRoutine(engine::Weak<engine::WebView> view, bool recovery);

    FormsLayout m_layout;
    AccountWebViewHosts m_hosts;
    engine::Weak<engine::WebView> m_webView;
    QString m_webViewError;
    // Whether the refusal error is up, and whether the player was logged in when it came.
    enum class Refusal { None, ShownLoggedOut, ShownLoggedIn };
    Refusal m_refusal = Refusal::None;
};

} // namespace entry
