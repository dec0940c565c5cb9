#pragma once

#include "core/net/in_packet.h"

namespace lobby {

// The identity and balances in a "PLAYER_PROFILE" reply. The lobby's lasting part replaces
// this reading with its own (which also sends the after-login requests); without it the
// player still sees their name and balance.
class PlayerProfileReply {
public:
    PlayerProfileReply() = delete;

    // Reads every field first, then stores them and shows the balance at once.
    static void store(net::InPacket& reply);
};

} // namespace lobby
