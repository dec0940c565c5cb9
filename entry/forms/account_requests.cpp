/*
 * Sends the account requests over the current connection and handles their replies. Each request
 * first gets a connection from usableConnection(), then writes its header and fields, and passes a
 * reply handler tied to the owner. The activation reply goes to the caller's callback, while the
 * profile reply goes to applyProfile(), which updates the shared AppState.
 */
#include "entry/forms/account_requests.h"

#include "core/protocol/in_packet.h"
#include "core/net/log_hook.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "entry/shell_log.h"

namespace entry::accountrequests {

namespace {

constexpr int kProfileOfPlayer = 15;

// An existing connection object is not enough: it must also be connected. Otherwise the request's
// name is logged and null returned, which callers turn into false.
net::ServerConnection* usableConnection(const char* what)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection || !net::ServerConnection::connected()) {
        qCWarning(lcShell).noquote() << QStringLiteral("no connection for ") + QLatin1String(what);
        return nullptr;
    }
    return connection;
}

} // namespace

// True means only that the request was handed to the connection; the address comes later, through
// the callback.
bool requestActivationPage(const engine::Object* owner, std::function<void(const QString& address)> onAddress)
{
    net::ServerConnection* connection = usableConnection("PHONE.ACTIVE");
    if (!connection)
        return false;
    protocol::OutPacket request(QStringLiteral("PHONE.ACTIVE"));
    request.WriteHeader();
    connection->request(
        request.ToBytes(),
        [onAddress = std::move(onAddress)](protocol::InPacket& reply) {
            Utils::Log(QStringLiteral("[RECV] PHONE.ACTIVE"), QStringLiteral("yellow"));
            const QString address = reply.ReadString();
            if (onAddress)
                onAddress(address);
        },
        {.owner = owner});
    return true;
}

bool requestProfileReload(const engine::Object* owner)
{
    net::ServerConnection* connection = usableConnection("PLAYER_PROFILE");
    if (!connection)
        return false;
    protocol::OutPacket request(QStringLiteral("PLAYER_PROFILE"));
    request.WriteHeader();
    // The fields are written in the order the message carries them, so the empty string at the end
    // has its place too.
    request.WriteLong(services::AppState::instance().myUserId);
    request.WriteByte(kProfileOfPlayer);
    request.WriteAsciiString(QString());
    connection->request(request.ToBytes(), [](protocol::InPacket& reply) { applyProfile(reply); }, {.owner = owner});
    return true;
}

void applyProfile(protocol::InPacket& reply)
{
    // Read whole before anything is stored: a short reply changes nothing.
    const QString name = reply.ReadAsciiString();
    const QString displayName = reply.ReadString();
    const QString avatarId = reply.ReadAsciiString();
    // These three values are not used, but they must be read: each read moves the packet on, and
    // without them chips would be taken from the wrong position.
    reply.ReadByte();
    reply.ReadAsciiString();
    reply.ReadString();
    const qint64 chips = reply.ReadLong();
    const qint64 man = reply.ReadLong();
    const QString phone = reply.ReadAsciiString();

    services::AppState& state = services::AppState::instance();
    // The profile fields are stored before the balances are raised, so a listener to the balance
    // change already finds the new name and avatar.
    state.myName = name;
    state.myDisplayName = displayName;
    state.myAvatarId = avatarId;
    state.myPhone = phone;
    state.raiseBalanceChanged(QStringLiteral("chip"), chips);
    state.raiseBalanceChanged(QStringLiteral("man"), man);
}

} // namespace entry::accountrequests
