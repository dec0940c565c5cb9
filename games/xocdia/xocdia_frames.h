#pragma once

// Xóc đĩa's own block of the full state and of "START_MATCH": each seat's bets lying on the
// gates, then the results so far. Readers throw ProtocolError for a cut-short block.
#include "games/xocdia/xocdia_rules.h"

#include <QString>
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

} // namespace games::xocdia
