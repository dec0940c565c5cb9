#pragma once

// Chắn's own commands read into values (the shared ones are the frame's, games/table/
// table_frames.h, and the board lines games/cards/common/board_lines.h). Each reader throws
// ProtocolError for a cut-short frame; the controller reads with games::table::readWhole and
// changes nothing for a bad one.
#include <QString>
#include <utility>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::cards::chan {

// "MOVE": cards from a slot's line to a slot's line, the lines counted from 1; slot -1 is the
// middle of the table.
struct ChanMove {
    std::vector<int> cards; // as received (checked where they are used)
    int sourceSlot = -1;
    int sourceLine = 0;
    int targetSlot = -1;
    int targetLine = 0;
    int targetIndex = 0;
    static ChanMove read(protocol::InPacket& frame);
};

// "SPREAD": a slot's spread with its pairs and the two titles, read and logged.
struct Spread {
    int slotId = -1;
    std::vector<std::pair<int, int>> pairs;
    QString winTitle;
    QString loseTitle;
    static Spread read(protocol::InPacket& frame);
};

} // namespace games::cards::chan
