#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/xiangqi_board.h"

#include <cstdlib>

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

std::vector<FacedPiece> faceDownOpening()
{
    std::vector<FacedPiece> out;
    for (const PieceAt& p : kOpening())
        out.push_back({p.origin, p.origin, p.square, std::abs(p.origin) == 8});
    return out;
}

QByteArray facedBoardFields(const std::vector<FacedPiece>& pieces, const std::vector<int>& hiddenTaken)
{
    QByteArray f = wire::byte(int(pieces.size()));
    for (const FacedPiece& p : pieces)
        f += wire::byte(p.origin) + wire::byte(p.face) + wire::byte(p.square) + wire::byte(p.faceUp ? 1 : 0);
    f += wire::byte(0) + wire::byte(int(hiddenTaken.size()));
    for (int origin : hiddenTaken)
        f += wire::byte(origin);
    return f + wire::byte(-1) + wire::byte(-1);
}

QByteArray revealingMoveFields(int from, int to, const std::vector<std::pair<int, int>>& reveals)
{
    QByteArray f = wire::byte(from) + wire::byte(to) + wire::byte(int(reveals.size()));
    for (const auto& [origin, face] : reveals)
        f += wire::byte(origin) + wire::byte(face);
    return f;
}

QByteArray snapshotFields(int mySlot, bool playing, const std::vector<TablePlayer>& players,
                          const std::vector<PieceAt>& pieces)
{
    return snapshotOf(mySlot, playing, players, boardBlock(pieces));
}

QByteArray snapshotWithBoard(int mySlot, bool playing, const std::vector<TablePlayer>& players, const QByteArray& board)
{
    return snapshotOf(mySlot, playing, players, board);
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
