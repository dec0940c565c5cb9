/*
 * Resolves the operator's settings through a chain of fallbacks: the stored preference, or the
 * built-in default when that is empty. The game-data address has one more step in front, a value
 * held in memory for this run, which is checked for shape and scheme before it is kept.
 */
#include "core/net/operator_settings.h"

#include "core/net/loopback.h"
#include "engine/preferences.h"

#include <QUrl>

namespace net {

namespace {
// Created on first use, so it does not depend on the order in which statics are initialised.
QString& runGameDataAddress()
{
    static QString address;
    return address;
}

// An empty stored value counts as unset, so storing an empty string brings the default back.
QString read(const char* key, const char* fallback)
{
    const QString value = engine::Preferences::getString(QString::fromLatin1(key));
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}
} // namespace

QString OperatorSettings::gameDataAddress()
{
    if (!runGameDataAddress().isEmpty())
        return runGameDataAddress();
    return read(kGameDataAddressKey, kDefaultGameDataAddress);
}

QString OperatorSettings::whyRefusedGameData(const QString& address)
{
    // StrictMode makes a malformed address invalid, where the tolerant default would try to repair
    // it.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return QStringLiteral("not an http or https address: ") + address;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment() || !url.path().endsWith(u'/'))
        return QStringLiteral("the game-data address is a folder, ending in \"/\": ") + address;
    if (scheme == u"http" && !isLoopbackHost(url.host()))
        return QStringLiteral("plain http is for this machine only, not for ") + url.host() + QStringLiteral(": use https");
    return {};
}

bool OperatorSettings::useGameDataAddressForRun(const QString& address, QString* why)
{
    const QString trimmed = address.trimmed();
    if (!trimmed.isEmpty()) {
        const QString refused = whyRefusedGameData(trimmed);
        if (!refused.isEmpty()) {
            if (why)
                *why = refused;
            return false;
        }
    }
    // Empty text skips the check and lands here, letting the stored address count again. A refused
    // one has already returned, so the previous run address stays.
    runGameDataAddress() = trimmed;
    return true;
}

void OperatorSettings::setGameDataAddress(const QString& address)
{
    engine::Preferences::setString(QString::fromLatin1(kGameDataAddressKey), address);
}

QString OperatorSettings::verifyShortNumber()
{
    return read(kVerifyShortNumberKey, kDefaultVerifyShortNumber);
}

void OperatorSettings::setVerifyShortNumber(const QString& number)
{
    engine::Preferences::setString(QString::fromLatin1(kVerifyShortNumberKey), number);
}

QString OperatorSettings::verifyKeyword()
{
    return read(kVerifyKeywordKey, kDefaultVerifyKeyword);
}

void OperatorSettings::setVerifyKeyword(const QString& keyword)
{
    engine::Preferences::setString(QString::fromLatin1(kVerifyKeywordKey), keyword);
}

} // namespace net

namespace Utils {
QString GameDataAddress()
{
    return net::OperatorSettings::gameDataAddress();
}
} // namespace Utils
