#pragma once

#include "engine/component.h"
#include "engine/web/web_policy.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace engine {

namespace webmodule {
class Page;
}
class UserInputWatch;

// An embedded web page, placed where its node's rect is: over the engine's window as a child
// of it, or, with no window (tests), as an offscreen view of the rect's size. It is locked
// down: an off-the-record profile of its own, no access from local content to files or the
// network, no insecure content, no windows or dialogs opened by scripts, no files handed to
// pages, no bridge from scripts into our code, and only the pages and requests its policy
// allows. A link to another web address that the player clicks goes to the open-outside
// handler (the device's browser); a script's navigation there is only refused. Main thread
// only; the browser parts are made on the first load, never at start-up, by the web module
// (loaded then too). Without that module the view fails like one that cannot start.
class WebView : public Component {
public:
    using LoadFinished = std::function<void(bool ok, const QString& error)>;
    using Message = std::function<void(const QString& text)>;
    using OpenOutside = std::function<void(const QUrl& address)>;
    using Failed = std::function<void(const QString& reason)>;

    WebView();
    ~WebView() override;

    // Applies at once, to the page shown and every request it makes from then on.
    void setPolicy(WebPolicy policy);
    const WebPolicy& policy() const { return m_policy; }

    // Set on the view's own cookie store for `origin`'s host, before its first page if the
    // view has not started yet. An http-only cookie goes with requests but scripts cannot
    // read it; one for an https origin is sent over https only.
    void setCookie(const QUrl& origin, const QByteArray& name, const QByteArray& value, bool httpOnly = false);

    // Makes the browser parts now; false (and the failed callback) when they cannot start on
    // this device. load() does it when needed.
    bool launch();
    bool isStarted() const;
    // Loads an allowed address; a refused one is not loaded (nor handed to the device's
    // browser). False when refused or the view cannot start.
    bool load(const QUrl& address);
    // The last address load() took, and the page's own address (empty until it commits).
    QUrl requestedAddress() const { return m_requested; }
    QUrl url() const;
    QString title() const;

    // Shown while its node is active; hidden views keep their page.
    void show();
    void hide();
    bool isShown() const { return m_shown; }
    // True when the page is really on screen (started, shown, node active).
    bool isVisibleNow() const;
    // Where the page is: on its window in the window's pixels, or its size when it has no
    // window. Empty before it starts.
    QRect placement() const;
    bool isOverWindow() const;

    void setOnLoadFinished(LoadFinished callback) { m_onLoadFinished = std::move(callback); }
    void setOnMessage(Message callback) { m_onMessage = std::move(callback); }
    // A page script asked to close its window.
    void setOnCloseRequested(std::function<void()> callback) { m_onCloseRequested = std::move(callback); }
    // The player clicked a link to a web address the view does not show.
    void setOnOpenOutside(OpenOutside callback) { m_onOpenOutside = std::move(callback); }
    // The browser parts could not start, or the page's process ended abnormally.
    void setOnFailed(Failed callback) { m_onFailed = std::move(callback); }

    // How many addresses the view refused to show so far (main frames and sub-frames).
    int refusedCount() const { return m_refusedCount; }
    // How many requests of its pages were blocked so far.
    int blockedCount() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate(double dt) override;
    void onDestroy() override;

private:
    bool navigate(const QUrl& address, WebPolicy::Navigation how, bool mainFrame);
    void refuse(const QUrl& address);
    void openOutside(const QUrl& address);
    void fail(const QString& reason);
    struct Cookie {
        QUrl origin;
        QByteArray name;
        QByteArray value;
        bool httpOnly;
    };
    void applyCookies();
    void applyCookie(const Cookie& cookie);
    void syncGeometry();
    void syncVisibility();

    WebPolicy m_policy;
    QList<Cookie> m_cookies;
    QUrl m_requested;
    // The page before the watch on its widgets: the page's widget goes first.
    std::unique_ptr<UserInputWatch> m_input;
    std::unique_ptr<webmodule::Page> m_page;
    bool m_topLevel = true;
    QRect m_geometry;
    bool m_shown = false;
    bool m_failed = false;
    int m_refusedCount = 0;
    LoadFinished m_onLoadFinished;
    Message m_onMessage;
    std::function<void()> m_onCloseRequested;
    OpenOutside m_onOpenOutside;
    Failed m_onFailed;
};

} // namespace engine
