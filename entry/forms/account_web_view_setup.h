#pragma once

#include <QStringList>

namespace engine {
class WebView;
}

namespace entry {

// The lock-down every account page gets: https pages, and requests of those pages, only on
// the operator's hosts and on the hosts the game server handed out pages on; a link to any
// other web address that the player clicks goes to the device's browser. Applied again
// whenever the server hands out another page.
void configureAccountWebView(engine::WebView& view, const QStringList& handedOutHosts = {});

} // namespace entry
