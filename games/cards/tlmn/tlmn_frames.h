#pragma once

// The Tiến lên table's own commands read into values (the shared ones are the frame's,
// games/table/table_frames.h). Each reader throws ProtocolError for a cut-short frame; the
// controller reads with games::table::readWhole and changes nothing for a bad one.
#include "games/cards/common/board_lines.h"
#include "games/table/table_frames.h"

#include <QString>
#include <optional>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::table {
class SeatMap;
}

namespace games::cards::tlmn {

// The cards on the table: the last section of the full state and of "START_MATCH". Slot -1 is
// the middle of the table; the own slot's line of kind 1 is the own hand.
struct BoardLayout : BoardLines {
    static constexpr int kOwnHandKind = 1;
    static constexpr int kMiddleSlot = -1;

    // Nothing is read while no match runs.
    static BoardLayout read(protocol::InPacket& frame, bool playing) { return {BoardLines::read(frame, playing)}; }
};

// The cards of one play or one laid-open hand as a table draws them: real card ids, each
// once, at most the 13 of a hand; the rest is logged and left out, so that no frame makes more
// cards than a hand holds.
std::vector<int> handCardsOf(const std::vector<int>& ids);

// The board as either controller of the table draws it, read once: the plays laid in the
// middle (each as handCardsOf keeps it), the own seat's card lists in order, and the number of
// face-down cards at every other seat that has a line of them.
struct BoardDraw {
    struct Listed {
        int kind = 0;
        std::vector<int> cards; // as received
    };
    std::vector<std::vector<int>> middle;
    std::vector<Listed> own;
    std::vector<std::optional<int>> backs; // by seat

    static BoardDraw of(const BoardLayout& layout, const table::SeatMap& seats, const char* table);
};

// "MOVE": the cards a slot played, as handCardsOf keeps them (four trailing bytes read and
// dropped).
struct Move {
    std::vector<int> cards;
    int slotId = -1;
    static Move read(protocol::InPacket& frame);
};


// "SET_PLAYER_ATTR": a special hand or a frozen player.
using PlayerAttr = table::PlayerAttr;

// The banner of a special hand; empty for a name without one.
QString specialHandText(const QString& name);
// "NHẤT" for grade 1, "BÉT" for 4, "HÒA" for any other.
QString gradeText(int grade);

} // namespace games::cards::tlmn
