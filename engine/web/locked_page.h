#pragma once

#include <QWebEnginePage>
#include <functional>

namespace engine {

// The page of a WebView: asks its owner about every navigation, opens no window and turns
// the page's console lines into messages. Private to the engine.
class LockedPage : public QWebEnginePage {
public:
    struct Hooks {
        // True lets the navigation go on; the hook refuses (and hands over) the rest.
        std::function<bool(const QUrl& address, bool mainFrame)> navigate;
        std::function<void(const QString& text)> message;
    };

    LockedPage(QWebEngineProfile* profile, Hooks hooks);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private:
    Hooks m_hooks;
};

} // namespace engine
