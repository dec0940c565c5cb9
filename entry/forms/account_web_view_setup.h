#pragma once

namespace engine {
class WebView;
}

namespace entry {

// The lock-down every account page gets: https pages on the operator's hosts only, and
// any other web address handed to the device's browser.
void configureAccountWebView(engine::WebView& view);

} // namespace entry
