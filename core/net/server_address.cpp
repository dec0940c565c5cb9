// The game server address of ServerConnection: a host setting turned into the wss address.
#include "core/net/loopback.h"
#include "core/net/net_log.h"
#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "core/services/shell_dialogs.h"

#include <QDir>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <mutex>

namespace net {

namespace {

constexpr const char* kGameServerPath = "/ws/gameServer";
// With nothing configured the client talks to the local demo server.
constexpr const char* kLocalDemoAddress = "ws://127.0.0.1:8765/ws/gameServer";

struct HostSetting {
    std::mutex lock;
    QString value; // set from the command line; empty: read the config file
};

HostSetting& hostSetting()
{
    static HostSetting s;
    return s;
}

} // namespace

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString ServerConnection::configFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("portal.ini"));
}

void ServerConnection::setGameServerHost(const QString& hostOrAddress)
{
    HostSetting& s = hostSetting();
    std::lock_guard lock(s.lock);
    s.value = hostOrAddress.trimmed();
}

QString ServerConnection::gameServerHost()
{
    {
        HostSetting& s = hostSetting();
        std::lock_guard lock(s.lock);
        if (!s.value.isEmpty())
            return s.value;
    }
    const QSettings config(configFilePath(), QSettings::IniFormat);
    const QString fromFile = config.value(QStringLiteral("server/host")).toString().trimmed();
    return fromFile.isEmpty() ? QString::fromLatin1(kLocalDemoAddress) : fromFile;
}

QUrl ServerConnection::gameServerAddress()
{
    const QString host = gameServerHost();
    // A full address (the local demo server, the tests) is used as it is; whyRefused says
    // whether the client will use it.
    if (host.contains(QLatin1String("://")))
        return QUrl(host, QUrl::StrictMode);
    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    url.setAuthority(host, QUrl::StrictMode);
    url.setPath(QString::fromLatin1(kGameServerPath));
    // A "host" with a path, query or user part in it is no host: give an invalid address.
    if (host.contains(u'/') || host.contains(u'?') || host.contains(u'#') || host.contains(u'@'))
        return QUrl();
    return url;
}

QString ServerConnection::whyRefused(const QUrl& address)
{
    if (address.isEmpty() || !address.isValid() || address.host().isEmpty())
        return QStringLiteral("not a game server address: ") + address.toDisplayString();
    const QString scheme = address.scheme();
    if (scheme == QLatin1String("wss"))
        return {};
    if (scheme != QLatin1String("ws"))
        return QStringLiteral("unsupported protocol: ") + scheme;
    if (!isLoopbackHost(address.host()))
        return QStringLiteral("plain ws is for this machine only, not for ") + address.host()
               + QStringLiteral(": use a wss address");
    return {};
}

QUrl ServerConnection::connectableAddress()
{
    const QUrl address = gameServerAddress();
    const QString why = whyRefused(address);
    if (why.isEmpty())
        return address;
    qCWarning(lcNet).noquote() << "game server refused: " + why;
    Utils::ShowError(kRefusedAddressText);
    throw protocol::ProtocolError(why.toStdString());
}

} // namespace net
