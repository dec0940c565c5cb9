#pragma once

#include "engine/web/locked_page.h"

#include <QPointer>
#include <QRect>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>

namespace engine {

class WebView;

// The browser objects behind one WebView, torn down page before profile. A view over a
// window belongs to that window's widget too, so it is held by a guarded pointer.
struct WebViewParts {
    static std::unique_ptr<WebViewParts> make(WebView& owner, QWidget* host);
    ~WebViewParts();

    std::unique_ptr<QWebEngineProfile> profile;
    std::unique_ptr<LockedPage> page;
    QPointer<QWebEngineView> view;
    bool topLevel = true;
    QRect geometry;
};

} // namespace engine
