#pragma once

#include "engine/web/locked_page.h"
#include "engine/web/request_gate.h"
#include "engine/web/user_input_watch.h"

#include <QPointer>
#include <QRect>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>

namespace engine {

class WebView;

// The browser objects behind one WebView, torn down page before profile, and the profile
// before the gate on its requests. A view over a window belongs to that window's widget too,
// so it is held by a guarded pointer.
struct WebViewParts {
    static std::unique_ptr<WebViewParts> make(WebView& owner, QWidget* host);
    ~WebViewParts();

    std::unique_ptr<RequestGate> gate;
    std::unique_ptr<QWebEngineProfile> profile;
    std::unique_ptr<LockedPage> page;
    QPointer<QWebEngineView> view;
    std::unique_ptr<UserInputWatch> input;
    bool topLevel = true;
    QRect geometry;
};

} // namespace engine
