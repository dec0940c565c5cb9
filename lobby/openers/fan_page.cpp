/*
 * Reads the preference anew at each call and keeps no copy of the address.
 */
#include "lobby/openers/fan_page.h"

#include "engine/preferences.h"

namespace lobby {

QString fanPageAddress()
{
    return engine::Preferences::getString(QStringLiteral("lobby.fanPageAddress"),
                                          QStringLiteral("https://fanpage.invalid/"));
}

} // namespace lobby
