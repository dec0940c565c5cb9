#pragma once

// A web view with the account pages' lock-down, except that the test pages come over plain
// http from the loopback host 127.0.0.1.
#include "engine/web/web_view.h"
#include "tests/entry/forms/forms_world.h"
#include "tests/support/http_responder.h"

#include <QString>

namespace entry::test {

struct WebViewFixture {
    WebViewFixture();

    // Loads a page and waits until its script has written a title starting with `prefix`.
    QString titleAfter(const QString& path, const QString& prefix);

    FormsWorld world;
    testsupport::HttpResponder pages;
    engine::WebView* view = nullptr;
};

} // namespace entry::test
