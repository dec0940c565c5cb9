#pragma once

// The two poker tables' own commands read into values (the shared ones are the frame's,
// games/table/table_frames.h). Every amount is kept in 64 bits. Each reader throws
// ProtocolError for a cut-short frame; the controller reads with games::table::readWhole and
// changes nothing for a bad one.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::cards::xito_poker {

// Which of the twins a frame comes from: their board blocks differ.
enum class Twin { XiTo, Poker };

// The cards and bets on the table: the last section of the full state and of "START_MATCH".
struct BoardBlock {
    struct Seat {
        int slotId = -1;
        std::vector<int> cards; // line 1, as received (checked where they are used)
        std::int64_t available = 0;
        std::int64_t stake = 0;    // the seat's whole stake in the match
        std::int64_t gathered = 0; // the part of it already in the pot
    };
    static constexpr int kBoardSlot = -1;
    static constexpr int kHandLine = 1;

    std::int64_t first = 0;
    std::vector<Seat> seats;         // slot -1 excluded
    std::vector<int> community;      // Poker's slot -1
    std::array<int, 3> markers{-1, -1, -1};

    // Nothing is read while no match runs.
    static BoardBlock read(protocol::InPacket& frame, Twin twin, bool playing);
};

// "RAISE" as the table hears it.
struct RaiseNews {
    int slotId = -1;
    QString type; // "raise" or "call"
    std::int64_t stake = 0;
    std::int64_t gathered = 0;
    static RaiseNews read(protocol::InPacket& frame);
};

// "CHECK" and "FOLD".
struct SlotNews {
    int slotId = -1;
    static SlotNews read(protocol::InPacket& frame);
};

// Poker's "DEAL": the board cards dealt now.
struct Deal {
    std::vector<int> cards;
    std::int64_t pot = 0;
    static Deal read(protocol::InPacket& frame);
};

// Xì tố's "MOVE": the cards a slot gets and the pot gathered so far.
struct Move {
    std::vector<int> cards;
    int slotId = -1;
    std::int64_t pot = 0;
    static Move read(protocol::InPacket& frame);
};

// "SHOW_PLAYER_CARD": Xì tố sends one seat, Poker every seat with the best hand first.
struct ShownSeat {
    int slotId = -1;
    std::vector<int> cards;
    std::vector<int> best;
    QString handName;
};
struct Showdown {
    int bestSlot = -1;
    QString bestName;
    std::vector<ShownSeat> seats;
    static Showdown read(protocol::InPacket& frame, Twin twin);
};

// "DIVIDE_CHIP": each seat's stake and what it takes from the pot, then the pot.
struct Divide {
    struct Share {
        int slotId = -1;
        std::int64_t stake = 0;
        std::int64_t earned = 0;
    };
    std::vector<Share> shares;
    std::int64_t pot = 0;
    static Divide read(protocol::InPacket& frame);
};

} // namespace games::cards::xito_poker
