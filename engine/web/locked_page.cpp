/*
 * Answers the browser's callbacks for one page: navigations and console lines go to the hooks
 * given at construction, while permission requests and new windows are turned down on the spot.
 */
#include "engine/web/locked_page.h"

#include <QDebug>

namespace engine {

LockedPage::LockedPage(QWebEngineProfile* profile, Hooks hooks) : QWebEnginePage(profile), m_hooks(std::move(hooks))
{
    // Camera, microphone, location, notifications, screen sharing: never.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
}

bool LockedPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // An unset hook refuses the navigation, since the && then yields false.
    return m_hooks.navigate && m_hooks.navigate(url, isMainFrame);
}

QWebEnginePage* LockedPage::createWindow(WebWindowType)
{
    qInfo() << "web view: a page asked for a new window; refused";
    // Null tells the browser that no page takes the new window.
    return nullptr;
}

void LockedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&)
{
    if (m_hooks.message)
        m_hooks.message(message);
}

} // namespace engine
