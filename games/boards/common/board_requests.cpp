/*
 * Builds the chess rooms' requests and sends them over the current server connection. A caller
 * takes a packet from make and passes it to send; the outcome arrives later through the callbacks.
 */
#include "games/boards/common/board_requests.h"

#include "core/net/server_connection.h"
#include "games/table/games_log.h"

namespace games::boards::requests {

protocol::OutPacket make(const char* command)
{
    protocol::OutPacket packet{QString::fromLatin1(command)};
    packet.WriteHeader();
    return packet;
}

bool send(protocol::OutPacket& request, net::PacketHandler onReply, const engine::Object* owner,
          std::function<void()> onRefused)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcGames) << "chess rooms: no connection for" << request.Code();
        return false;
    }
    // Stays empty when the caller gave no onRefused; otherwise the error text is dropped.
    net::ErrorHandler onError;
    if (onRefused)
        onError = [onRefused = std::move(onRefused)](const QString&) { onRefused(); };
    connection->request(request.ToBytes(), std::move(onReply), {.owner = owner, .onError = std::move(onError)});
    return true;
}

} // namespace games::boards::requests
