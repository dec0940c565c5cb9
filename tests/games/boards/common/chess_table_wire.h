#pragma once

// The frames a chess table's server sends, written apart from the client's readers, and the
// way a test opens a chess table scene: what both chess tables' tests share.
#include "tests/games/boards/common/chess_world.h"
#include "tests/support/layout_check.h"

#include <QByteArray>
#include <utility>
#include <vector>

namespace games::boards {
class ChessTable;
}

namespace games::boards::test {

// A player in the table block; `own` gives the logged-in player's id.
struct TablePlayer {
    int seat;
    QByteArray name;
    qint64 chips = 100000;
    bool owner = false;
    bool own = false;
    int level = 3;
};

// A piece of the board block: origin and face alike unless a face is given.
struct PieceAt {
    int origin;
    int square;
    int face = 0;
};

inline constexpr qint64 kOwnId = 1234;

// The board block: each piece face up.
QByteArray boardBlock(const std::vector<PieceAt>& pieces, int from = -1, int to = -1);
// The table block.
QByteArray tableFields(int mySlot, bool playing, const std::vector<TablePlayer>& players, int turnSeat = 0,
                       int moveLength = 60, int remaining = 600);
// The whole "GET_TABLE_DATA_EX" reply after its status, around a board block.
QByteArray snapshotOf(int mySlot, bool playing, const std::vector<TablePlayer>& players, const QByteArray& board);
// "START_MATCH" around a board block.
QByteArray startOf(const QByteArray& board);
// "SLOT_IN_TABLE_CHANGED": an empty name frees the seat.
QByteArray slotFields(const TablePlayer& player);
QByteArray moveFields(int from, int to);
QByteArray gameOverFields(const std::vector<std::pair<int, qint64>>& results);

// What a chess table's screen may overlap: its board's layers, and its popups over the rest.
testsupport::LayoutRules boardTableRules();

// The table `scene` as a wait room of `gameKey` leaves it, with its lasting answers: the bet
// list, the table's rules, seat requests granted, and this snapshot.
ChessTable* openChessTable(ChessWorld& world, const QString& scene, const QString& gameKey, int mode,
                           const QByteArray& snapshot);

} // namespace games::boards::test
