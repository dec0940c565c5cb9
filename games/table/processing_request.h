#pragma once

// A request the player waits for: the shell's processing spinner is up from the send until its
// reply or its error has come, or its handlers were dropped with their owner. Several at once
// keep it up until the last.
//
//   table::requestWithProcessing(*connection, request.ToBytes(), [this](InPacket& r) { ... }, {.owner = this});
#include "core/net/packet_handler.h"
#include "core/net/request_options.h"

#include <QByteArray>

namespace net {
class ServerConnection;
}

namespace games::table {

void requestWithProcessing(net::ServerConnection& connection, const QByteArray& frame, net::PacketHandler onReply,
                           net::RequestOptions options = {});
// Requests sent so far whose spinner is still up.
int processingRequests();

} // namespace games::table
