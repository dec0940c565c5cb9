#pragma once

#include "engine/web/web_policy.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;

namespace engine::webmodule {

// The browser parts behind one WebView. They live in a module of their own, loaded the first
// time a view opens, so that a run that never shows a page never loads the browser library.
// Nothing here names a browser type: the engine sees the page's widget and these calls only.
class Page {
public:
    struct Hooks {
        // True lets the navigation go on; the engine refuses (or hands over) the rest.
        std::function<bool(const QUrl& address, WebPolicy::Navigation how, bool mainFrame)> navigate;
        std::function<void(const QString& text)> message;
        std::function<void(bool ok, const QString& error)> loadFinished;
        std::function<void()> closeRequested;
        // The page's process ended abnormally.
        std::function<void()> processEnded;
    };

    virtual ~Page() = default;

    // The view's widget: a child of the host given at making, or a window of its own without
    // one. Null once its host has deleted it.
    virtual QWidget* widget() const = 0;
    virtual void setPolicy(const WebPolicy& policy) = 0;
    virtual int blockedCount() const = 0;
    virtual void setCookie(const QUrl& origin, const QByteArray& name, const QByteArray& value, bool httpOnly) = 0;
    virtual void load(const QUrl& address) = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
};

class Factory {
public:
    virtual ~Factory() = default;
    // Main thread only, with a widget application running.
    virtual std::unique_ptr<Page> makePage(const WebPolicy& policy, QWidget* host, Page::Hooks hooks) = 0;
};

// What the module exports, with C linkage: its one factory, which lives as long as the
// process, or null when the module was built for another version of this interface.
inline constexpr int kInterfaceVersion = 1;
inline constexpr const char* kEntryName = "portal_web_factory";
using EntryPoint = Factory* (*)(int interfaceVersion);

// The factory, the module loaded on the first call. Null, with the reason in `error` and a
// warning logged once, when the module cannot be found or loaded.
Factory* factory(QString* error = nullptr);

// The module's file is looked for beside the program, then in the build tree. A non-empty
// `path` replaces that search (tests point it at a missing file); empty restores it. Either
// forgets an earlier failure.
void useModuleFile(const QString& path);

} // namespace engine::webmodule
