/*
 * Reads and writes the operator's account settings as strings in the preference store. Every
 * getter goes through read(), which supplies the built-in value when nothing usable is stored.
 */
#include "entry/forms/account_settings.h"

#include "engine/preferences.h"

namespace entry {

namespace {

// Blank counts as unset: a stored "  " trims to nothing and yields the fallback.
QString read(const char* key, const char* fallback)
{
    const QString value = engine::Preferences::getString(QString::fromLatin1(key)).trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

void write(const char* key, const QString& value)
{
    engine::Preferences::setString(QString::fromLatin1(key), value);
}

} // namespace

QStringList AccountSettings::webHosts()
{
    QStringList hosts;
    // "One, ,TWO" gives "one" and "two". A lone "," is not blank, so it gives an empty list
    // instead of the default.
    for (const QString& host : read(kWebHostsKey, kDefaultWebHosts).split(u',', Qt::SkipEmptyParts))
        if (const QString trimmed = host.trimmed(); !trimmed.isEmpty())
            hosts.append(trimmed.toLower());
    return hosts;
}

void AccountSettings::setWebHosts(const QStringList& hosts)
{
    write(kWebHostsKey, hosts.join(u','));
}

QString AccountSettings::recoveryShortNumber()
{
    return read(kRecoveryShortNumberKey, kDefaultRecoveryShortNumber);
}

void AccountSettings::setRecoveryShortNumber(const QString& number)
{
    write(kRecoveryShortNumberKey, number);
}

QString AccountSettings::recoveryKeyword()
{
    return read(kRecoveryKeywordKey, kDefaultRecoveryKeyword);
}

void AccountSettings::setRecoveryKeyword(const QString& keyword)
{
    write(kRecoveryKeywordKey, keyword);
}

} // namespace entry
