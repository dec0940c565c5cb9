#pragma once

// The Chắn table's own commands, written by the demo server and read back by tests: the full
// state with its board of lines (sent whether or not a match runs), a move of cards between
// the slots' lines, a spread and the closing of "GAMEOVER". Readers take what follows the code
// and refuse a short or over-long body.

#include "tools/demo_server/table/table_frames.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace demo::chan {

// "MOVE" counts lines from 1; the board counts them from 0.
inline constexpr int kPairsLine = 1;
inline constexpr int kDiscardsLine = 2;
inline constexpr int kMovePairs = kPairsLine + 1;
inline constexpr int kMoveDiscards = kDiscardsLine + 1;
inline constexpr int kMiddleSlot = -1;

// The full-state reply: the shared head, then always the board.
QByteArray tableDataFields(const frames::TableSnapshot& head, const frames::Board& board);
std::optional<std::pair<frames::TableSnapshot, frames::Board>> readTableData(const QByteArray& fields);

struct Move {
    std::vector<int> cards;
    int sourceSlot = kMiddleSlot;
    int sourceLine = 0;
    int targetSlot = 0;
    int targetLine = kMoveDiscards;
    int targetIndex = 0;
    bool operator==(const Move&) const = default;
};
QByteArray moveFrame(const Move& move);
std::optional<Move> readMove(const QByteArray& body);
// Cards from the middle onto a slot's discards; a slot's own card laid there; an eat of the
// newest discard of `fromSlot` by `eater`, with the eater's own card of the pair when given.
Move dealMove(int slot, const std::vector<int>& cards);
Move discardMove(int slot, int card);
Move eatMove(int fromSlot, int eater, int card, std::optional<int> partner = std::nullopt);

struct Spread {
    int slot = 0;
    std::vector<std::pair<int, int>> pairs;
    QString winTitle;
    QString loseTitle;
    bool operator==(const Spread&) const = default;
};
QByteArray spreadFrame(const Spread& spread);
std::optional<Spread> readSpread(const QByteArray& body);

// "GAMEOVER": slot, grade and money a row, then the result text.
QByteArray gameOverFrame(const std::vector<frames::SlotResult>& results, const QString& text);

} // namespace demo::chan
