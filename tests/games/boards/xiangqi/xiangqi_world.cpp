/*
 * Builds the byte blocks a xiangqi server would send and opens the real table on them. The small
 * writers nest: a board block goes into a start frame or, after the table block, into a snapshot,
 * which openXiangqi registers as the answer before it loads the scene. Nothing in the blocks names
 * a field, so the order of the writes is the format, and each list follows its count. Tests push
 * further frames once the table is open.
 */
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "core/services/app_state.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/xiangqi_board.h"

#include <cstdlib>

namespace games::boards::test {

// Built once on first use and kept for the whole run, so the reference stays valid and default
// arguments can use it. Sixteen pieces are listed and sixteen mirrored, 32 in all.
const std::vector<PieceAt>& kOpening()
{
    static const std::vector<PieceAt> pieces = [] {
        std::vector<PieceAt> p{{33, 0}, {49, 1}, {25, 2}, {17, 3}, {8, 4}, {18, 5}, {26, 6}, {50, 7}, {34, 8},
                               {41, 19}, {42, 25}, {57, 27}, {58, 29}, {59, 31}, {60, 33}, {61, 35}};
        // The loop appends to p, which may reallocate it, so it has to walk a copy.
        const std::vector<PieceAt> red = p;
        for (const PieceAt& piece : red) {
            const int row = piece.square / 9;
            const int column = piece.square % 9;
            // The other side has the negated origin on the same column, with the row counted from
            // the far edge. For example {61, 35} is row 3, column 8, and gives {-61, 62}, as (9 -
            // 3) * 9 + 8 = 62.
            p.push_back({-piece.origin, (9 - row) * 9 + column});
        }
        return p;
    }();
    return pieces;
}

// Each piece takes four bytes: origin, face, square and a face-up flag, with the origin written
// twice because here the face is the same. The second zero after the pieces is an empty list of
// hidden taken pieces.
QByteArray boardFields(const std::vector<PieceAt>& pieces, int from, int to)
{
    QByteArray f = wire::byte(int(pieces.size()));
    for (const PieceAt& p : pieces)
        f += wire::byte(p.origin) + wire::byte(p.origin) + wire::byte(p.square) + wire::byte(1);
    return f + wire::byte(0) + wire::byte(0) + wire::byte(from) + wire::byte(to);
}

std::vector<FacedPiece> faceDownOpening()
{
    std::vector<FacedPiece> out;
    // The sign tells the sides apart, so the absolute value picks out both generals, 8 and -8.
    for (const PieceAt& p : kOpening())
        out.push_back({p.origin, p.origin, p.square, std::abs(p.origin) == 8});
    return out;
}

// The same layout as boardFields. With all pieces face up, faces equal to origins and nothing in
// hiddenTaken, the bytes equal those of boardFields with its default squares.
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

// An empty reveals list gives exactly the bytes of moveFields.
QByteArray revealingMoveFields(int from, int to, const std::vector<std::pair<int, int>>& reveals)
{
    QByteArray f = wire::byte(from) + wire::byte(to) + wire::byte(int(reveals.size()));
    for (const auto& [origin, face] : reveals)
        f += wire::byte(origin) + wire::byte(face);
    return f;
}

QByteArray tableFields(int mySlot, bool playing, const std::vector<TablePlayer>& players, int turnSeat, int moveLength,
                       int remaining)
{
    QByteArray f = wire::byte(mySlot) + wire::byte(playing ? 1 : 0) + wire::byte(int(players.size()));
    // The counter is local and advances only for players who are not the logged-in one, so ids
    // repeat from call to call: the first other player is 700, the next 701.
    qint64 id = 700;
    for (const TablePlayer& p : players)
        f += wire::byte(p.seat) + wire::int64(p.own ? kOwnId : id++) + wire::ascii(p.name) + wire::int16(4)
             + wire::ascii("") + wire::byte(0) + wire::int64(p.chips) + wire::int64(0) + wire::int64(0)
             + wire::byte(p.level) + wire::byte(p.owner ? 1 : 0);
    return f + wire::byte(turnSeat) + wire::int16(moveLength) + wire::int16(remaining) + wire::byte(0);
}

QByteArray snapshotFields(int mySlot, bool playing, const std::vector<TablePlayer>& players,
                          const std::vector<PieceAt>& pieces)
{
    return snapshotWithBoard(mySlot, playing, players, boardFields(pieces));
}

QByteArray snapshotWithBoard(int mySlot, bool playing, const std::vector<TablePlayer>& players, const QByteArray& board)
{
    // No states, then the current state id.
    QByteArray f = wire::byte(0) + wire::byte(0);
    f += tableFields(mySlot, playing, players);
    // startFields opens with these same five fields, ahead of its board block.
    f += wire::byte(2) + wire::byte(0) + wire::int32(3) + wire::byte(1) + wire::int32(5);
    return f + board;
}

QByteArray slotFields(const TablePlayer& p)
{
    // Unlike the ids in tableFields, this counter lives as long as the program, so the id a
    // newcomer gets depends on the calls made before it.
    static qint64 next = 900;
    return wire::ascii(p.name) + wire::byte(p.seat) + wire::int64(p.chips) + wire::int64(0) + wire::byte(p.level)
           + wire::int16(2) + wire::ascii("") + wire::byte(0) + wire::byte(p.owner ? 1 : 0)
           + wire::int64(p.own ? kOwnId : next++) + wire::int64(0);
}

QByteArray startFields(const std::vector<PieceAt>& pieces)
{
    return wire::byte(2) + wire::byte(0) + wire::int32(3) + wire::byte(1) + wire::int32(5) + boardFields(pieces);
}

QByteArray moveFields(int from, int to)
{
    return wire::byte(from) + wire::byte(to) + wire::byte(0);
}

QByteArray gameOverFields(const std::vector<std::pair<int, qint64>>& results)
{
    QByteArray f = wire::byte(int(results.size()));
    for (const auto& [seat, amount] : results)
        f += wire::byte(seat) + wire::byte(0) + wire::int64(amount);
    return f + wire::str(QString());
}

// The answer and the app state are set before the scene loads, so they are in place for whatever
// the table reads on its way up. Returns null if no table appears or it never sends
// "GET_TABLE_DATA".
ChessTable* XiangqiWorld::openXiangqi(int mode, const QByteArray& snapshot)
{
    answer("GET_TABLE_DATA_EX", okReply("GET_TABLE_DATA_EX", snapshot));
    services::AppState& state = services::AppState::instance();
    state.chessMode = QStringLiteral("play");
    state.chessPlacePath = QStringLiteral("Lobby.xiangqi.0.12");
    state.chessRoomPassword = QString();
    state.currentTableId = QStringLiteral("12");
    state.currentTableBet = QStringLiteral("200");
    state.chessGameMinutes = 10;
    state.chessMoveSeconds = 60;
    state.requestedClientMode = mode;
    state.clientMode = 0;
    state.currentScreen = QStringLiteral("WaitChessScene");
    loadScene(QStringLiteral("TableChessTuongScene"));
    ChessTable* table = ChessTable::instance();
    if (!table || !stepUntil([this] { return !sent("GET_TABLE_DATA").isEmpty(); }))
        return nullptr;
    step(0.6);
    // Looked up again, not reused, because the table could have been replaced or gone during the
    // steps above.
    return ChessTable::instance();
}

// Null while there is no table or its layout has no board area.
xiangqi::XiangqiBoard* XiangqiWorld::board()
{
    ChessTable* table = ChessTable::instance();
    return table && table->layout().boardArea ? table->layout().boardArea->getComponent<xiangqi::XiangqiBoard>() : nullptr;
}

} // namespace games::boards::test
