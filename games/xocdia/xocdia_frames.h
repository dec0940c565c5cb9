#pragma once

// Xóc đĩa's own block of the full state and of "START_MATCH": each seat's bets lying on the
// gates, then the results so far. Readers throw ProtocolError for a cut-short block.
#include "games/xocdia/xocdia_rules.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::xocdia {

struct SeatBets {
    int slotId = -1;
    std::vector<rules::GateBet> bets; // malformed items already left out
};

struct Board {
    std::vector<SeatBets> seats;
    std::vector<int> results; // as received; the history leaves out values it cannot show

    static Board read(protocol::InPacket& frame);
};

// "START_MATCH": the per-slot values (skipped), then the board.
Board readStartMatch(protocol::InPacket& frame);

// "DIVIDE_CHIP", read whole when it comes: the coins showing red, the winning main gate, the
// winning side gate (none when not a side gate), then each slot's gain or loss of the match.
struct Divide {
    struct Entry {
        int slotId = -1;
        std::int32_t amount = 0;
    };
    int counted = 0;
    int mainGate = 0;
    int sideGate = -1; // -1: no side gate won
    std::vector<Entry> entries;

    // Throws ProtocolError for a cut-short frame; nullopt for a result no coins can show.
    static std::optional<Divide> read(protocol::InPacket& frame);
};

// "SIDE_BET" both ways: type 1 an offer, 2 an answer; the multiple is of the table bet.
struct SideBet {
    static constexpr int kOffer = 1;
    static constexpr int kAnswer = 2;
    int type = kOffer;
    int slotId = -1;
    int multiple = 1;
    int side = 0; // 0 "CHẴN", 1 "LẺ"
    static SideBet read(protocol::InPacket& frame);
};

} // namespace games::xocdia
