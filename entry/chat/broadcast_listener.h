#pragma once

#include "engine/component.h"

namespace protocol {
class InPacket;
}

namespace entry {

// Listens for the table broadcasts of the other players. Each time its object is enabled it
// registers the lasting "BROADCAST" handler, bound to itself; emoticons and quick messages go
// to the chat box's showBroadcastMessage on the table channel, other kinds are dropped. A
// table screen carries it on an object of its own.
class BroadcastListener : public engine::Component {
public:
    // Registers now, on the current connection (none: nothing). False when not registered.
    bool listen();
    static void onBroadcast(protocol::InPacket& in);

protected:
    void onEnable() override { listen(); }
};

} // namespace entry
