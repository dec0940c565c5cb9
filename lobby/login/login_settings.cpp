/*
 * Reads the client tag and the country lookup address from the preferences on every call, with the
 * built-in defaults as fallback, and takes the device identifier from the platform services.
 */
#include "lobby/login/login_settings.h"

#include "engine/preferences.h"
#include "platform/services.h"

namespace lobby {

QString LoginSettings::clientTag()
{
    return engine::Preferences::getString(QString::fromLatin1(kClientTagKey), QString::fromLatin1(kDefaultClientTag));
}

QString LoginSettings::countryFallbackAddress()
{
    return engine::Preferences::getString(QString::fromLatin1(kCountryFallbackKey),
                                          QString::fromLatin1(kDefaultCountryFallback));
}

QString LoginSettings::deviceId()
{
    return platform::services().deviceInfo().deviceId();
}

} // namespace lobby
