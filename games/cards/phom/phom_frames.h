#pragma once

// The Phỏm table's own commands read into values (the shared ones are the frame's,
// games/table/table_frames.h). Each reader throws ProtocolError for a cut-short frame; the
// controller reads with games::table::readWhole and changes nothing for a bad one.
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

// "SHOW_PLAYER_CARD": a slot's hand laid open at the end.
struct ShownCards {
    int slotId = -1;
    std::vector<int> cards;
    static ShownCards read(protocol::InPacket& frame);
};

// "GAMEOVER": each slot's placing code and money (negative: lost), then a text nobody reads.
struct Placing {
    int slotId = -1;
    int placing = 0;
    std::int64_t money = 0;
};
struct GameOver {
    std::vector<Placing> entries;
    static GameOver read(protocol::InPacket& frame);
};

// "SET_CARDS": a new own hand when the third byte is negative; otherwise nothing.
struct SetCards {
    bool replaces = false;
    std::vector<int> cards;
    static SetCards read(protocol::InPacket& frame);
};

// "SET_PLAYER_ATTR": only the icon matters here ("full_band").
struct PlayerAttr {
    int slotId = -1;
    QString icon;
    QString content;
    int action = 0;
    static PlayerAttr read(protocol::InPacket& frame);
};

// "MÓM", "NHẤT", "NHÌ", "BA", "BÉT", "Ù" for codes 0 to 5; empty for any other.
QString placingText(int placing);
// Whether the placing is drawn in the winning font ("NHẤT" and "Ù").
bool placingWins(int placing);
// The points of a hand laid open (ace 1 ... king 13) followed by " điểm"; empty for exactly
// nine cards. Ids that are no card count nothing.
QString handPointsText(const std::vector<int>& ids);

} // namespace games::cards::phom
