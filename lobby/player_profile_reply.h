#pragma once

#include "core/protocol/in_packet.h"

namespace lobby {

// The identity and balances in a "PLAYER_PROFILE" reply.
class PlayerProfileReply {
public:
    PlayerProfileReply() = delete;

    // Reads every field first, then stores them and shows the balance at once.
    static void store(protocol::InPacket& reply);
};

} // namespace lobby
