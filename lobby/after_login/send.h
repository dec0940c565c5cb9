#pragma once

#include "core/protocol/out_packet.h"
#include "core/net/packet_handler.h"

#include <QByteArray>

namespace lobby::afterlogin {

// A request of the after-login chain with its header written; the fields follow.
protocol::OutPacket request(const char* command);
// Sends it with its one-shot reply handler, owned by the live lobby (its reply is dropped once
// the lobby is gone); without a connection it is logged and not sent.
void send(const protocol::OutPacket& request, net::PacketHandler handler);

} // namespace lobby::afterlogin
