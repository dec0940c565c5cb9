#pragma once

// What the demo serves over HTTP besides the game connection: the country lookup, the lobby's
// version file and the content bundles it lists, and the pages whose addresses the demo hands
// out (the lost password, the events).

#include <QByteArray>

#include <optional>

namespace demo {

struct WebPage {
    QByteArray contentType;
    QByteArray body;
};

// The paths the rules hand out and the client fetches by name.
inline constexpr const char* kCountryPath = "/country";
inline constexpr const char* kLostPasswordPath = "/lost";
inline constexpr const char* kGameDataPath = "/gamedata/";
inline constexpr const char* kTopUpEventPath = "/su-kien/nap-the";
inline constexpr const char* kGoldenHourEventPath = "/su-kien/gio-vang";
// Every content bundle is this large, as the version file says.
inline constexpr int kBundleBytes = 64 * 1024;

// The page at `path` (no query), or nothing for a path the demo does not serve.
std::optional<WebPage> webPage(const QByteArray& path);

} // namespace demo
