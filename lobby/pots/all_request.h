#pragma once

#include "core/net/packet_handler.h"

namespace engine {
class Object;
}

namespace lobby {

// "MINIGAME.GET_POT_ALL" for every part of the lobby that shows pots. Everyone who asks while a
// request is out gets the same reply, so the parts of one lobby cost one request.
class PotsAllRequest {
public:
    PotsAllRequest() = delete;

    // `read` gets the reply from its start, unless `owner` is gone by then.
    static void ask(const engine::Object* owner, net::PacketHandler read);
    // How many askers wait for the reply now.
    static int waiting();
};

} // namespace lobby
