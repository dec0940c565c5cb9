#pragma once

// The Xì dách table's own commands read into values (the shared ones are the frame's,
// games/table/table_frames.h). Each reader throws ProtocolError for a cut-short frame; the
// controller reads with games::table::readWhole and changes nothing for a bad one.
#include "games/table/table_frames.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::cards::xidach {

// The hands and bets on the table: the last section of the full state and of "START_MATCH".
struct Board {
    struct Hand {
        int slotId = -1;
        std::vector<int> cards; // as received (checked where they are used)
        QString pointKey;
        QString pointNumber;
        QString mark;           // "done" once the hand stays
    };
    struct Bet {
        int slotId = -1;
        std::int32_t amount = 0;
    };
    std::vector<Hand> hands;
    std::vector<Bet> bets;

    // Nothing is read while no match runs.
    static Board read(protocol::InPacket& frame, bool playing);
};

// "TAKE_CARD": one card to a slot.
struct TakeCard {
    int slotId = -1;
    int card = -1;
    static TakeCard read(protocol::InPacket& frame);
};

// "MOVE": cards dealt to the target slot (the source and places are read, not used).
struct CardsMove {
    std::vector<int> cards;
    int sourceSlot = -1;
    int sourceLine = 0;
    int targetSlot = -1;
    int targetLine = 0;
    int targetIndex = 0;
    static CardsMove read(protocol::InPacket& frame);
};

// "SHOW_PLAYER_CARD": a hand turned up with its points.
struct ShownHand {
    int slotId = -1;
    std::vector<int> cards;
    QString pointKey;
    QString pointNumber;
    static ShownHand read(protocol::InPacket& frame);
};

// "SET_PLAYER_ATTR": "done", "bet" with its amount, or a point key with its number.
using PlayerAttr = table::PlayerAttr;

// "DIVIDE_CHIP": the dealer's slot and each player's chips (negative: paid to the dealer).
struct DivideChip {
    struct Entry {
        int slotId = -1;
        std::int32_t amount = 0;
    };
    int dealerSlot = -1;
    std::vector<Entry> entries;
    static DivideChip read(protocol::InPacket& frame);
};

// The grades of "GAMEOVER" (read as table::GameOverWithNote).
inline constexpr int kGradeWin = 11;
inline constexpr int kGradeDraw = 10;

// The point box of a key: its text and which of the table's fonts (0 to 4) draws it.
struct PointText {
    QString text;
    int font = 0;
};
// Nothing for a key the table does not know.
std::optional<PointText> pointText(const QString& key, const QString& number);
// The fonts of the best hands, whose text also drops in as the own seat's banner.
inline constexpr int kBannerFont = 4;

} // namespace games::cards::xidach
