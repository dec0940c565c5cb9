#pragma once

// The Phỏm table's own commands read into values (the shared ones are the frame's,
// games/table/table_frames.h). Each reader throws ProtocolError for a cut-short frame; the
// controller reads with games::table::readWhole and changes nothing for a bad one.
#include "games/cards/common/board_lines.h"
#include "games/table/table_frames.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::cards::phom {

// The card lines of a slot, as "MOVE" and the board number them.
enum Line : int { HandLine = 1, MeldLine = 2, DeckLine = 3, DiscardLine = 4 };

// "MOVE": cards leave one slot's line for a slot's line; a draw names its place in the hand.
struct Move {
    std::vector<int> cards;
    int fromSlot = -1;
    int fromLine = 0;
    int toSlot = -1;
    int toLine = 0;
    int index = 0;
    static Move read(protocol::InPacket& frame);
};


// "SET_CARDS": a new own hand when the third byte is negative; otherwise nothing.
struct SetCards {
    bool replaces = false;
    std::vector<int> cards;
    static SetCards read(protocol::InPacket& frame);
};

// "SET_PLAYER_ATTR": only the icon matters here ("full_band").
using PlayerAttr = table::PlayerAttr;

// "MÓM", "NHẤT", "NHÌ", "BA", "BÉT", "Ù" for codes 0 to 5; empty for any other.
QString placingText(int placing);
// Whether the placing is drawn in the winning font ("NHẤT" and "Ù").
bool placingWins(int placing);
// The points of a hand laid open (ace 1 ... king 13) followed by " điểm"; empty for exactly
// nine cards. Ids that are no card count nothing.
QString handPointsText(const std::vector<int>& ids);

} // namespace games::cards::phom
