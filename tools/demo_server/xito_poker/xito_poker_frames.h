#pragma once

// The commands of the two poker tables (Xì tố and Poker), written and read back in one place:
// the demo server writes them, tests build the same frames or check what the server sent.
// Amounts are 64-bit here and clamped to the 32-bit wire fields only when written. Writers give
// whole frames (the code first) or, for the snapshot, the fields after the status byte; readers
// take what follows the code and refuse a short, over-long or malformed body.

#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/xito_poker/xito_poker_match.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace demo::xitopoker {

// A 64-bit amount as a 32-bit wire field: clamped into its range.
qint32 wire32(std::int64_t amount);

// One seat of the board block: its cards (line 1) and its amounts.
struct BoardSeat {
    int slot = 0;
    std::vector<int> cards;
    std::int64_t available = 0; // the most the seat may stake in the hand in all
    std::int64_t stake = 0;     // its whole stake in the hand
    std::int64_t gathered = 0;  // the part of it already in the pot
    bool operator==(const BoardSeat&) const = default;
};

// The cards and bets on the table: the last section of the full state and of "START_MATCH".
struct BoardBlock {
    std::int64_t first = 0;          // Xì tố: the ante, the highest stake to start from
    std::vector<BoardSeat> seats;
    std::vector<int> community;      // Poker: the board cards (slot -1)
    std::array<int, 3> markers{-1, -1, -1}; // Poker: dealer, small blind, big blind slots
    bool operator==(const BoardBlock&) const = default;
};

QByteArray boardFields(Variant variant, const BoardBlock& board);
std::optional<BoardBlock> readBoard(Variant variant, const QByteArray& fields);

// The reply to "GET_TABLE_DATA_EX": the shared head (states, seats, turn, slot values), then
// the board block while a match runs.
QByteArray snapshotFields(Variant variant, const frames::TableSnapshot& head, const BoardBlock& board);
QByteArray startMatchFrame(Variant variant, const BoardBlock& board);
std::optional<BoardBlock> readStartMatch(Variant variant, const QByteArray& body);

// "RAISE" as every seat hears it: a raise or a call and the seat's stake.
struct RaiseNews {
    int slot = 0;
    QByteArray type; // "raise" or "call"
    std::int64_t stake = 0;
    std::int64_t gathered = 0;
    bool operator==(const RaiseNews&) const = default;
};
QByteArray raiseFrame(const RaiseNews& news);
std::optional<RaiseNews> readRaise(const QByteArray& body);
QByteArray checkFrame(int slot);
QByteArray foldFrame(int slot);
std::optional<int> readSlotOnly(const QByteArray& body);

// The player's "RAISE" request: the amount above the highest stake.
QByteArray raiseRequest(qint32 amount);
std::optional<qint32> readRaiseRequest(const QByteArray& body);

// Poker's "DEAL": board cards, then the pot.
QByteArray dealFrame(const std::vector<int>& cards, std::int64_t pot);
// Xì tố's "MOVE": the cards a slot gets, then the pot.
QByteArray moveFrame(const std::vector<int>& cards, int slot, std::int64_t pot);
struct MoveNews {
    std::vector<int> cards;
    int slot = 0;
    std::int64_t pot = 0;
    bool operator==(const MoveNews&) const = default;
};
std::optional<MoveNews> readMove(const QByteArray& body);

// "SHOW_PLAYER_CARD". Xì tố: one seat's cards and hand name.
QByteArray xiToShowFrame(int slot, const std::vector<int>& cards, const QString& handName);
// Poker: every seat shown, the best hand's slot and name first.
struct ShownSeat {
    int slot = 0;
    std::vector<int> cards;
    std::vector<int> best;
    QString handName;
    bool operator==(const ShownSeat&) const = default;
};
struct PokerShowdown {
    int bestSlot = -1;
    QString bestName;
    std::vector<ShownSeat> seats;
    bool operator==(const PokerShowdown&) const = default;
};
QByteArray pokerShowFrame(const PokerShowdown& showdown);
std::optional<PokerShowdown> readPokerShow(const QByteArray& body);

// "DIVIDE_CHIP": each seat's stake and what it takes from the pot, then the pot.
struct Share {
    int slot = 0;
    std::int64_t stake = 0;
    std::int64_t earned = 0;
    bool operator==(const Share&) const = default;
};
struct Divide {
    std::vector<Share> shares;
    std::int64_t pot = 0;
    bool operator==(const Divide&) const = default;
};
QByteArray divideChipFrame(const Divide& divide);
std::optional<Divide> readDivideChip(const QByteArray& body);

// "GAMEOVER" with its closing text.
QByteArray gameOverFrame(const std::vector<frames::SlotResult>& results, const QString& text = {});
std::optional<std::vector<frames::SlotResult>> readGameOver(const QByteArray& body);

} // namespace demo::xitopoker
