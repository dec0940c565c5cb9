#pragma once

// The xiangqi table's test world: the chess rooms' world with the real xiangqi table, and the
// frames its server sends written apart from the client's readers.
#include "tests/games/boards/common/chess_world.h"

#include <QByteArray>
#include <vector>

namespace games::boards {
class ChessTable;
namespace xiangqi {
class XiangqiBoard;
}
} // namespace games::boards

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

struct PieceAt {
    int origin;
    int square;
};
// The opening position, origin and face alike.
const std::vector<PieceAt>& kOpening();

// The board block: each piece face up.
QByteArray boardFields(const std::vector<PieceAt>& pieces = kOpening(), int from = -1, int to = -1);
// A piece of the face-down game: the face it moves as and whether it shows it.
struct FacedPiece {
    int origin;
    int face;
    int square;
    bool faceUp;
};
// The opening of the face-down game: all but the generals hidden.
std::vector<FacedPiece> faceDownOpening();
// `hiddenTaken`: taken pieces whose mark stays on.
QByteArray facedBoardFields(const std::vector<FacedPiece>& pieces, const std::vector<int>& hiddenTaken = {});
// "GET_TABLE_DATA_EX" with this board block.
QByteArray snapshotWithBoard(int mySlot, bool playing, const std::vector<TablePlayer>& players, const QByteArray& board);
// "MOVE" with its reveal pairs: origin code and face code.
QByteArray revealingMoveFields(int from, int to, const std::vector<std::pair<int, int>>& reveals);
// The table block.
QByteArray tableFields(int mySlot, bool playing, const std::vector<TablePlayer>& players, int turnSeat = 0,
                       int moveLength = 60, int remaining = 600);
// The whole "GET_TABLE_DATA_EX" reply after its status.
QByteArray snapshotFields(int mySlot, bool playing, const std::vector<TablePlayer>& players,
                          const std::vector<PieceAt>& pieces = kOpening());
// "SLOT_IN_TABLE_CHANGED": an empty name frees the seat.
QByteArray slotFields(const TablePlayer& player);
QByteArray startFields(const std::vector<PieceAt>& pieces = kOpening());
QByteArray moveFields(int from, int to);
QByteArray gameOverFields(const std::vector<std::pair<int, qint64>>& results);

inline constexpr qint64 kOwnId = 1234;

class XiangqiWorld : public ChessWorld {
public:
    // The table as a wait room leaves it, with its lasting answers: the bet list, the table's
    // rules, seat requests granted, and this snapshot.
    ChessTable* openXiangqi(int mode, const QByteArray& snapshot);
    static xiangqi::XiangqiBoard* board();
};

} // namespace games::boards::test
