#include "lobby/login/login_frames.h"

#include "core/net/identification.h"
#include "core/protocol/out_packet.h"
#include "lobby/login/login_settings.h"
#include "platform/services.h"

namespace lobby::frames {

namespace {

protocol::OutPacket start(const char* command)
{
    protocol::OutPacket p(QString::fromLatin1(command));
    p.WriteHeader();
    return p;
}

void writeClient(protocol::OutPacket& p)
{
    p.WriteAsciiString(LoginSettings::clientTag());
    p.WriteAsciiString(QString::fromLatin1(LoginSettings::kLocale));
}

QString lowerDeviceId()
{
    return LoginSettings::deviceId().toLower();
}

} // namespace

QByteArray login(const QString& kind, const QString& user, const QString& password, const QString& socialToken,
                 const QString& countryCode)
{
    const bool social = kind == QLatin1String("fb");
    protocol::OutPacket p = start(social ? "LOGIN_NEW" : "LOGIN_EX");
    writeClient(p);
    if (social) {
        p.WriteByte(12);
        p.WriteString(lowerDeviceId());
        p.WriteAsciiStringLong(socialToken);
        p.WriteAsciiString(Utils::ProductVersionTag());
    } else {
        p.WriteByte(0);
        p.WriteAsciiString(user.toLower());
        p.WriteString(password);
        p.WriteString(Utils::ProductVersionTag());
    }
    p.WriteString(countryCode);
    p.WriteByte(1);
    return p.ToBytes();
}

QByteArray loginNow(const QString& countryCode)
{
    protocol::OutPacket p = start("LOGIN_NOW");
    writeClient(p);
    p.WriteByte(0);
    p.WriteString(lowerDeviceId());
    p.WriteAsciiString(QString());
    p.WriteString(QString());
    p.WriteString(Utils::ProductVersionTag());
    p.WriteString(countryCode);
    p.WriteByte(1);
    return p.ToBytes();
}

QByteArray loginNowCaptcha()
{
    protocol::OutPacket p = start("LOGIN_NOW.CAPTCHA");
    writeClient(p);
    p.WriteString(lowerDeviceId());
    return p.ToBytes();
}

QByteArray registerAccount(const QString& user, const QString& password)
{
    protocol::OutPacket p = start("REGISTER_ACCOUNT_EX");
    p.WriteAsciiString(Utils::ProductVersionTag());
    p.WriteAsciiString(user.toLower());
    p.WriteAsciiString(password);
    p.WriteAsciiString(QStringLiteral("0"));
    // The registration takes the device id as the platform gives it.
    p.WriteString(LoginSettings::deviceId());
    return p.ToBytes();
}

QByteArray ipLookupUrl()
{
    protocol::OutPacket p = start("IP_LOOKUP.URL");
    p.WriteString(Utils::ProductVersionTag());
    return p.ToBytes();
}

QByteArray lostPasswordUrl()
{
    protocol::OutPacket p = start("LOST_PWD.URL");
    p.WriteString(Utils::ProductVersionTag());
    return p.ToBytes();
}

QByteArray appMaintain()
{
    protocol::OutPacket p = start("APP.MAINTAIN");
    p.WriteString(QString::fromLatin1(LoginSettings::kCheckPlatform));
    p.WriteString(Utils::ProductVersionTag());
    return p.ToBytes();
}

QByteArray appNewVersion()
{
    const platform::DeviceInfo& device = platform::services().deviceInfo();
    protocol::OutPacket p = start("APP.NEW_VERSION");
    p.WriteString(QString::fromLatin1(LoginSettings::kCheckPlatform));
    p.WriteString(Utils::ProductVersionTag());
    p.WriteString(device.applicationId());
    p.WriteString(device.applicationVersion());
    return p.ToBytes();
}

QByteArray playerProfile(std::int64_t userId)
{
    protocol::OutPacket p = start("PLAYER_PROFILE");
    p.WriteLong(userId);
    p.WriteByte(15);
    p.WriteAsciiString(QString());
    return p.ToBytes();
}

} // namespace lobby::frames
