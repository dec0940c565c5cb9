/*
 * Builds the request for the whole table and sends it bound to the owner.
 */
#include "games/table/full_state.h"

#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "games/table/processing_request.h"

namespace games::table {

void requestFullState(const engine::Object* owner, net::PacketHandler onReply)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    // onReply is not called in this case, so a caller must not count on it running.
    if (!connection)
        return;
    protocol::OutPacket request(QStringLiteral("GET_TABLE_DATA_EX"));
    request.WriteHeader();
    request.WriteAsciiString(QString());
    requestWithProcessing(*connection, request.ToBytes(), std::move(onReply), {.owner = owner});
}

} // namespace games::table
