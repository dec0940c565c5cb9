#pragma once

#include <QString>

namespace lobby {

// What the login requests carry besides the player's input, and the settings behind it.
class LoginSettings {
public:
    LoginSettings() = delete;

    static constexpr const char* kClientTagKey = "lobby.clientTag";
    static constexpr const char* kCountryFallbackKey = "lobby.countryFallbackAddress";
    static constexpr const char* kDefaultClientTag = "portal-desktop";
    // A placeholder that reaches nobody: a deployment writes its own lookup service.
    static constexpr const char* kDefaultCountryFallback = "https://country.invalid/country";

    static constexpr const char* kLocale = "vi-VN";
    // The platform text of the maintenance and version checks.
    static constexpr const char* kCheckPlatform = "android";

    // Names this build to the server, in every login request.
    static QString clientTag();
    static QString countryFallbackAddress();
    // The device's identifier as the platform gives it.
    static QString deviceId();
};

} // namespace lobby
