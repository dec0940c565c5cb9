#pragma once

// The Mậu binh table's own commands read into values (the shared ones are the frame's,
// games/table/table_frames.h). Each reader throws ProtocolError for a cut-short frame; the
// controller reads with games::table::readWhole and changes nothing for a bad one. Counts,
// slots, band indices and card ids stay as received: they are checked where they are used.
#include "games/cards/common/board_lines.h"
#include "games/table/table_frames.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::cards::maubinh {

// The cards on the table, the last section of the full state and of "START_MATCH": per slot
// its lines, line kind 1 to 3 being band 0 to 2; a list for the own slot, else a count.
struct BandBoard : BoardLines {
    // An empty board when the frame ends first (a full state while no match runs).
    static BandBoard read(protocol::InPacket& frame);
};

// "SHOW_PLAYER_CARD": a slot's 13 cards in band order and its instant-win code.
struct ShownHand {
    int slotId = -1;
    std::vector<int> cards;
    QString instantWin;
    static ShownHand read(protocol::InPacket& frame);
};

// "SET_PLAYER_ATTR": a player's arranging status ("done" with action -2: done).
struct ArrangeStatus : table::PlayerAttr {
    bool done() const { return action == -2 && icon == u"done"; }
    static ArrangeStatus read(protocol::InPacket& frame) { return {table::PlayerAttr::read(frame)}; }
};

// One band of one player in a pair, as "DROP" carries it: the index counted from 0.
struct BandOutcome {
    int bandIndex = -1;
    QString bandName;
    int bandPoint = 0;
    int slotId = -1;
};

// One player's side of one pair.
struct CompareEntry {
    int slotId = -1;
    QString title; // "win3band", "lost3band" or empty
    QString sub;
    int point = 0;
    std::vector<BandOutcome> bands; // in message order
    int total() const;
    // The outcome of band `index`; null when the entry carries none (an instant win).
    const BandOutcome* band(int index) const;
};

// "DROP": pair i is (first[i], second[i]).
struct Comparison {
    std::vector<CompareEntry> first;
    std::vector<CompareEntry> second;
    int pairs() const { return int(std::min(first.size(), second.size())); }
    static Comparison read(protocol::InPacket& frame);
};

// "SẢNH RỒNG" for "FullStraight" ...; "THẮNG TRẮNG" for any other code.
QString instantWinText(const QString& code);
// "NHẤT", "NHÌ", "BA", "BÉT" for 1 to 4; empty otherwise.
QString rankingText(int ranking);

// A chi count as the points texts write it, and which of the table's three looks it takes.
enum class ChiLook { Gain = 0, Loss = 1, Draw = 2 };
struct ChiText {
    QString text;
    ChiLook look;
};
ChiText chiText(int chi);

} // namespace games::cards::maubinh
