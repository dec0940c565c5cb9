#pragma once

// The commands the board controller of the Tiến lên table reads its own way (the rest are
// tlmn_frames.h and the frame's). Each reader throws ProtocolError for a cut-short frame.
#include <QString>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::cards::tlmn {

// "SET_CARDS": three bytes the board drops, then the hand in the server's order.
struct HandOrder {
    std::vector<int> cards; // as received (checked where they are used)
    static HandOrder read(protocol::InPacket& frame);
};

// The board's special-hand texts: its blocked finish with the three of spades ends in "_block".
QString boardSpecialHandText(const QString& name);

// The result of one seat as the board writes it: "Thắng" (or the seat's special hand) over
// "+12000", "Hòa" over "0", "Thua" over "-5000"; no separators.
QString boardResultText(qint64 money, const QString& special);

} // namespace games::cards::tlmn
