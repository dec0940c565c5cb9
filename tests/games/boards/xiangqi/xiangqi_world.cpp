#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/xiangqi_board.h"

namespace games::boards::test {

const std::vector<PieceAt>& kOpening()
{
    static const std::vector<PieceAt> pieces = [] {
        std::vector<PieceAt> p{{33, 0}, {49, 1}, {25, 2}, {17, 3}, {8, 4}, {18, 5}, {26, 6}, {50, 7}, {34, 8},
                               {41, 19}, {42, 25}, {57, 27}, {58, 29}, {59, 31}, {60, 33}, {61, 35}};
        const std::vector<PieceAt> red = p;
        for (const PieceAt& piece : red) {
            const int row = piece.square / 9;
            const int column = piece.square % 9;
            p.push_back({-piece.origin, (9 - row) * 9 + column});
        }
        return p;
    }();
    return pieces;
}

QByteArray boardFields(const std::vector<PieceAt>& pieces, int from, int to)
{
    return boardBlock(pieces, from, to);
}

QByteArray snapshotFields(int mySlot, bool playing, const std::vector<TablePlayer>& players,
                          const std::vector<PieceAt>& pieces)
{
    return snapshotOf(mySlot, playing, players, boardBlock(pieces));
}

QByteArray startFields(const std::vector<PieceAt>& pieces)
{
    return startOf(boardBlock(pieces));
}

ChessTable* XiangqiWorld::openXiangqi(int mode, const QByteArray& snapshot)
{
    return openChessTable(*this, QStringLiteral("TableChessTuongScene"), QStringLiteral("xiangqi"), mode, snapshot);
}

xiangqi::XiangqiBoard* XiangqiWorld::board()
{
    ChessTable* table = ChessTable::instance();
    return table && table->layout().boardArea ? table->layout().boardArea->getComponent<xiangqi::XiangqiBoard>() : nullptr;
}

} // namespace games::boards::test
