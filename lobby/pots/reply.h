#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
}

namespace lobby {

// The pot lists the server sends ("MINIGAME.GET_POT_ALL" replies and the tail of
// "MINIGAME.POT_CHANGED"): a byte G, then G games, each a string code, a byte L and L pairs
// of a 32-bit bet level and a 32-bit pot value.
struct PotGame {
    struct Pot {
        std::int32_t betLevel = 0;
        std::int32_t value = 0;
    };
    QString code;
    std::vector<Pot> pots;
};

// Reads the list whole; `what` names it in the log. A negative count is logged and ends the
// list there (what follows cannot be told apart), keeping the games read before it. A list
// cut short throws, like every read.
std::vector<PotGame> readPotGames(protocol::InPacket& in, const char* what);

} // namespace lobby
