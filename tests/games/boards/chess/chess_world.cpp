/*
 * Builds the opening position and reaches the live table for tests. openChess loads the scene,
 * then boardWith steps the world until board() shows a piece on the wanted square. board() looks
 * the component up afresh on each call, and gives null while there is no table or board area.
 */
#include "tests/games/boards/chess/chess_world.h"

#include "games/boards/chess/vua_board.h"
#include "games/boards/common/chess_table.h"

namespace games::boards::test {

const std::vector<PieceAt>& kChessOpening()
{
    static const std::vector<PieceAt> pieces = [] {
        std::vector<PieceAt> p{{24, 0}, {40, 1}, {32, 2}, {16, 3}, {8, 4}, {33, 5}, {41, 6}, {25, 7}};
        for (int column = 0; column < 8; ++column)
            p.push_back({48 + column, 8 + column});
        // The loop reads a copy because push_back may reallocate p. Negating the origin and
        // mirroring the row turns {8, 4} into {-8, 60}.
        const std::vector<PieceAt> red = p;
        for (const PieceAt& piece : red)
            p.push_back({-piece.origin, (7 - piece.square / 8) * 8 + piece.square % 8});
        return p;
    }();
    return pieces;
}

ChessTable* ChessVuaWorld::openChess(const QByteArray& snapshot)
{
    return openChessTable(*this, QStringLiteral("TableChessVuaScene"), QStringLiteral("chess"), 1, snapshot);
}

chess::VuaBoard* ChessVuaWorld::board()
{
    ChessTable* table = ChessTable::instance();
    return table && table->layout().boardArea ? table->layout().boardArea->getComponent<chess::VuaBoard>() : nullptr;
}

chess::VuaBoard* ChessVuaWorld::boardWith(int square)
{
    if (!stepUntil([square] { return board() && board()->pieceAt(square); }))
        return nullptr;
    return board();
}

} // namespace games::boards::test
