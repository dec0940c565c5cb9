#pragma once

// The cards on a card table as the full state and "START_MATCH" list them: per slot its lines,
// each a kind (what the table calls the line) and either a number of face-down cards or a list
// of card ids. The reader throws ProtocolError for a cut-short block (read it with
// games::table::readWhole); ids are as received and checked where they are used.
//
//   const BoardLines board = BoardLines::read(frame, block.playing);
//   for (const BoardLines::Slot& slot : board.blocks) ...
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::cards {

struct BoardLines {
    struct Line {
        int kind = 0;
        int count = 0; // 0 or more: face-down cards; negative: `cards` follow
        std::vector<int> cards;
        bool isList() const { return count < 0; }
    };
    struct Slot {
        int slotId = -1;
        std::vector<Line> lines;
    };

    std::vector<Slot> blocks;

    // Nothing is read while no match runs; a slot count below 1 ends the block.
    static BoardLines read(protocol::InPacket& frame, bool playing);
};

// "SHOW_PLAYER_CARD" where it carries only a slot's cards laid open.
struct ShownCards {
    int slotId = -1;
    std::vector<int> cards;
    static ShownCards read(protocol::InPacket& frame);
};

// A list of cards as the frames carry it: a count, then that many ids (as received).
std::vector<int> readCardList(protocol::InPacket& frame);

} // namespace games::cards
