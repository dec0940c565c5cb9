/*
 * Reads and writes the push application id in the preference store.
 */
#include "entry/shell_settings.h"

#include "engine/preferences.h"

namespace entry {

QString ShellSettings::pushApplicationId()
{
    // An empty stored id counts as unset, so the default is returned.
    const QString id = engine::Preferences::getString(QString::fromLatin1(kPushApplicationIdKey));
    return id.isEmpty() ? QString::fromLatin1(kDefaultPushApplicationId) : id;
}

void ShellSettings::setPushApplicationId(const QString& id)
{
    engine::Preferences::setString(QString::fromLatin1(kPushApplicationIdKey), id);
}

} // namespace entry
