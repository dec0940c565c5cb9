#pragma once

#include "core/net/packet_handler.h"
#include "core/protocol/out_packet.h"

#include <functional>

namespace engine {
class Object;
}

namespace games::boards::requests {

// A request of the chess rooms: the command's frame with its header written.
protocol::OutPacket make(const char* command);

// Sends `request`; its reply reaches `onReply` while `owner` lives, a refusal (already shown to
// the player) or the end of the connection reaches `onRefused`. False, and nothing sent, without
// a connection.
bool send(protocol::OutPacket& request, net::PacketHandler onReply, const engine::Object* owner,
          std::function<void()> onRefused = {});

} // namespace games::boards::requests
