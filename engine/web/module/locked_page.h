#pragma once

#include "engine/web/web_policy.h"

#include <QWebEnginePage>
#include <functional>

namespace engine {

// The page of a WebView: asks its owner about every navigation, opens no window, shows no
// script dialog (an alert is dropped, a confirmation is answered no, a prompt with nothing),
// picks no file and turns the page's console lines into messages. Private to the engine.
class LockedPage : public QWebEnginePage {
public:
    struct Hooks {
        // True lets the navigation go on; the hook refuses (or hands over) the rest.
        std::function<bool(const QUrl& address, WebPolicy::Navigation how, bool mainFrame)> navigate;
        std::function<void(const QString& text)> message;
    };

    LockedPage(QWebEngineProfile* profile, Hooks hooks);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private:
    Hooks m_hooks;
};

} // namespace engine
