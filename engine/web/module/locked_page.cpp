/*
 * Answers the browser's callbacks for one page inside the web module. Navigations are translated
 * into the policy's own terms and put to the navigate hook, and console lines go to the message
 * hook. Requests that would need the player, such as dialogs, file choosers and permissions, get a
 * fixed negative answer at once, so the script is not left waiting.
 */
#include "engine/web/module/locked_page.h"

#include "engine/log.h"

#include <QDebug>

namespace engine {

namespace {

// Keeps browser types out of the hook's signature. The switch has no default, so a compiler that
// checks enum switches can point out a new navigation type; until it is mapped, such a value falls
// through to Other.
WebPolicy::Navigation navigationOf(QWebEnginePage::NavigationType type)
{
    using N = WebPolicy::Navigation;
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return N::LinkClicked;
    case QWebEnginePage::NavigationTypeTyped:
        return N::Typed;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return N::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return N::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return N::Reload;
    case QWebEnginePage::NavigationTypeRedirect:
        return N::Redirect;
    case QWebEnginePage::NavigationTypeOther:
        break;
    }
    return N::Other;
}

} // namespace

LockedPage::LockedPage(QWebEngineProfile* profile, Hooks hooks) : QWebEnginePage(profile), m_hooks(std::move(hooks))
{
    // Camera, microphone, location, notifications, screen sharing: never.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
}

bool LockedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // With no navigate hook set, the navigation is refused.
    return m_hooks.navigate && m_hooks.navigate(url, navigationOf(type), isMainFrame);
}

QWebEnginePage* LockedPage::createWindow(WebWindowType)
{
    qCInfo(lcEngine) << "web view: a page asked for a new window; refused";
    return nullptr;
}

// A dialog would sit over the game and could pose as one of its own.
void LockedPage::javaScriptAlert(const QUrl&, const QString&)
{
    qCInfo(lcEngine) << "web view: a page's alert was dropped";
}

// The script's confirm() gets false, as if the player had pressed Cancel.
bool LockedPage::javaScriptConfirm(const QUrl&, const QString&)
{
    qCInfo(lcEngine) << "web view: a page's confirmation was answered no";
    return false;
}

bool LockedPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString* result)
{
    qCInfo(lcEngine) << "web view: a page's prompt was answered with nothing";
    // The text is emptied as well as refused, so no default value is left in it.
    if (result)
        result->clear();
    return false;
}

// An empty list is what a cancelled file chooser gives.
QStringList LockedPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    qCInfo(lcEngine) << "web view: a page asked for a file; none given";
    return {};
}

void LockedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&)
{
    // The hook is optional; without it console lines are dropped.
    if (m_hooks.message)
        m_hooks.message(message);
}

} // namespace engine
