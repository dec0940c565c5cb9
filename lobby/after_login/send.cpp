/*
 * Builds and sends the requests of the after-login chain, so that callers add only their own
 * fields between the two calls.
 */
#include "lobby/after_login/send.h"

#include "core/net/server_connection.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_log.h"

#include <QDebug>

namespace lobby::afterlogin {

protocol::OutPacket request(const char* command)
{
    protocol::OutPacket packet(QString::fromLatin1(command));
    // The header has to precede the fields that callers such as requestHeadlines append.
    packet.WriteHeader();
    return packet;
}

void send(const protocol::OutPacket& request, net::PacketHandler handler)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    // The handler is never called in this case, so no caller may count on it running.
    if (!connection) {
        qCWarning(lcLobby) << "lobby: no connection for request" << request.Code();
        return;
    }
    connection->request(request.ToBytes(), std::move(handler), {.owner = LobbyControl::instance()});
}

} // namespace lobby::afterlogin
