#pragma once

// The Xì dách table's own commands, written by the demo server and read back by tests: its
// board of hands and bets, a card taken, cards dealt, a hand shown, the chips moved at the end
// and the closing of "GAMEOVER". Readers take what follows the code and refuse a short or
// over-long body.

#include "tools/demo_server/table/table_frames.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

namespace demo::xidach {

// One slot's hand: its cards (52 for one the client may not see), its point key and number and
// its slot mark ("done" once it stays).
struct HandEntry {
    int slot = 0;
    std::vector<int> cards;
    QByteArray key;
    QByteArray number;
    QByteArray mark;
    bool operator==(const HandEntry&) const = default;
};

struct BetEntry {
    int slot = 0;
    qint32 amount = 0;
    bool operator==(const BetEntry&) const = default;
};

struct Board {
    std::vector<HandEntry> hands;
    std::vector<BetEntry> bets;
    bool operator==(const Board&) const = default;
};

// The full-state reply: the shared head, then (only while a match runs) the board.
QByteArray tableDataFields(const frames::TableSnapshot& head, const Board& board);
std::optional<std::pair<frames::TableSnapshot, Board>> readTableData(const QByteArray& fields);

// "START_MATCH": no slot values, then the board.
QByteArray startMatchFrame(const Board& board);
std::optional<Board> readStartMatch(const QByteArray& body);

// "TAKE_CARD": one card to a slot.
QByteArray takeCardFrame(int slot, int card);
std::optional<std::pair<int, int>> readTakeCard(const QByteArray& body);

// "MOVE": cards dealt to a slot (from the deck: source slot -1, lines and index 0).
QByteArray dealFrame(int slot, const std::vector<int>& cards);
struct Deal {
    int slot = 0;
    std::vector<int> cards;
    bool operator==(const Deal&) const = default;
};
std::optional<Deal> readDeal(const QByteArray& body);

// "SHOW_PLAYER_CARD": a hand turned up with its point key and number.
QByteArray showHandFrame(const HandEntry& hand);
std::optional<HandEntry> readShowHand(const QByteArray& body);

// "DIVIDE_CHIP": the dealer's slot, then each player's chips (negative: paid to the dealer).
struct ChipMove {
    int slot = 0;
    qint32 amount = 0;
    bool operator==(const ChipMove&) const = default;
};
QByteArray divideChipFrame(int dealerSlot, const std::vector<ChipMove>& moves);
std::optional<std::pair<int, std::vector<ChipMove>>> readDivideChip(const QByteArray& body);

// "GAMEOVER": grade 11 a win, 10 a draw, 3 a loss; then a closing string.
inline constexpr int kGradeWin = 11;
inline constexpr int kGradeDraw = 10;
inline constexpr int kGradeLoss = 3;
QByteArray gameOverFrame(const std::vector<frames::SlotResult>& results);
std::optional<std::vector<frames::SlotResult>> readGameOver(const QByteArray& body);

// "BET": the steps of the table's bet, 16 bits.
QByteArray betFrame(int steps);
std::optional<int> readBet(const QByteArray& body);

} // namespace demo::xidach
