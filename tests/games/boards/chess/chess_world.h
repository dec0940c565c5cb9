#pragma once

// The chess table's test world: the chess rooms' world with the real chess table, and the
// positions its tests set up.
#include "tests/games/boards/common/chess_table_wire.h"

#include <vector>

namespace games::boards::chess {
class VuaBoard;
}

namespace games::boards::test {

// The opening position, origin and face alike.
const std::vector<PieceAt>& kChessOpening();

class ChessVuaWorld : public ChessWorld {
public:
    // The chess table with this snapshot, seated in seat `mySlot`.
    ChessTable* openChess(const QByteArray& snapshot);
    static chess::VuaBoard* board();
    // The board once it holds a piece on `square`.
    chess::VuaBoard* boardWith(int square);
};

} // namespace games::boards::test
