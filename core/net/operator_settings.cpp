#include "core/net/operator_settings.h"

#include "engine/preferences.h"

namespace net {

namespace {
QString read(const char* key, const char* fallback)
{
    const QString value = engine::Preferences::getString(QString::fromLatin1(key));
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}
} // namespace

QString OperatorSettings::gameDataAddress()
{
    return read(kGameDataAddressKey, kDefaultGameDataAddress);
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
