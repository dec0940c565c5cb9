/*
 * Builds the byte blocks a chess table reads from its server and opens a table on them. boardBlock
 * and tableFields make the pieces and the seats; snapshotOf joins them into a full snapshot, and
 * startOf puts a board behind the same timing fields for a match start. openChessTable queues a
 * snapshot as the reply, fills the shared AppState and then loads the scene. Field order and width
 * must match what the table reads, as the blocks carry no field names.
 */
#include "tests/games/boards/common/chess_table_wire.h"

#include "core/services/app_state.h"
#include "games/boards/common/chess_table.h"

namespace games::boards::test {

// Starts from the common screen and table rules and adds the overlaps that a chess board has on
// purpose, so the layout check does not report them.
testsupport::LayoutRules boardTableRules()
{
    testsupport::LayoutRules r = testsupport::screenRules() + testsupport::tableRules();
    // A capture's marker lies over the piece it takes; the last move's marks under the pieces.
    r.intended.push_back({QStringLiteral("*/Board/Hints/*"), QStringLiteral("*/Board/Pieces/*")});
    r.intended.push_back({QStringLiteral("*/Board/Marks/*"), QStringLiteral("*/Board/Pieces/*")});
    // The selected piece's glow rings its label.
    r.intended.push_back({QStringLiteral("*/Pieces/*/Glow"), QStringLiteral("*/Pieces/*/Label")});
    r.backdrops << QStringLiteral("*/ResultDim");
    r.overlays << QStringLiteral("*/ResultPopup") << QStringLiteral("*/LeavePopup") << QStringLiteral("*/InvitePopup")
               << QStringLiteral("*/ChessNotice") << QStringLiteral("*/InfoPopup")
               << QStringLiteral("*/AchievementPopup");
    return r;
}

// Each piece takes four bytes: origin, face, square and a 1. A face of 0 means that the piece
// shows its origin, so only promoted or hidden pieces need one set. The last move's squares close
// the block.
QByteArray boardBlock(const std::vector<PieceAt>& pieces, int from, int to)
{
    QByteArray f = wire::byte(int(pieces.size()));
    for (const PieceAt& p : pieces)
        f += wire::byte(p.origin) + wire::byte(p.face != 0 ? p.face : p.origin) + wire::byte(p.square) + wire::byte(1);
    return f + wire::byte(0) + wire::byte(0) + wire::byte(from) + wire::byte(to);
}

QByteArray tableFields(int mySlot, bool playing, const std::vector<TablePlayer>& players, int turnSeat, int moveLength,
                       int remaining)
{
    QByteArray f = wire::byte(mySlot) + wire::byte(playing ? 1 : 0) + wire::byte(int(players.size()));
    // Other players get ids 700, 701 and so on, starting again on every call, so the same list
    // gives the same bytes. The own player takes kOwnId and uses up no number.
    qint64 id = 700;
    for (const TablePlayer& p : players)
        f += wire::byte(p.seat) + wire::int64(p.own ? kOwnId : id++) + wire::ascii(p.name) + wire::int16(4)
             + wire::ascii("") + wire::byte(0) + wire::int64(p.chips) + wire::int64(0) + wire::int64(0)
             + wire::byte(p.level) + wire::byte(p.owner ? 1 : 0);
    return f + wire::byte(turnSeat) + wire::int16(moveLength) + wire::int16(remaining) + wire::byte(0);
}

QByteArray snapshotOf(int mySlot, bool playing, const std::vector<TablePlayer>& players, const QByteArray& board)
{
    // No states, then the current state id.
    QByteArray f = wire::byte(0) + wire::byte(0);
    f += tableFields(mySlot, playing, players);
    // These bytes must stay equal to the ones startOf writes before its board.
    f += wire::byte(2) + wire::byte(0) + wire::int32(3) + wire::byte(1) + wire::int32(5);
    return f + board;
}

QByteArray startOf(const QByteArray& board)
{
    return wire::byte(2) + wire::byte(0) + wire::int32(3) + wire::byte(1) + wire::int32(5) + board;
}

QByteArray slotFields(const TablePlayer& p)
{
    // Static, so players who join one after another get different ids, and counting from 900 keeps
    // them apart from the first seats' 700s. The fields come in another order than in tableFields:
    // here the name precedes the seat.
    static qint64 next = 900;
    return wire::ascii(p.name) + wire::byte(p.seat) + wire::int64(p.chips) + wire::int64(0) + wire::byte(p.level)
           + wire::int16(2) + wire::ascii("") + wire::byte(0) + wire::byte(p.owner ? 1 : 0)
           + wire::int64(p.own ? kOwnId : next++) + wire::int64(0);
}

QByteArray moveFields(int from, int to)
{
    return wire::byte(from) + wire::byte(to) + wire::byte(0);
}

// Each result is a seat, a zero byte and an amount; an empty string ends the block.
QByteArray gameOverFields(const std::vector<std::pair<int, qint64>>& results)
{
    QByteArray f = wire::byte(int(results.size()));
    for (const auto& [seat, amount] : results)
        f += wire::byte(seat) + wire::byte(0) + wire::int64(amount);
    return f + wire::str(QString());
}

ChessTable* openChessTable(ChessWorld& world, const QString& scene, const QString& gameKey, int mode,
                           const QByteArray& snapshot)
{
    // Queued before the scene loads, so that the reply is ready when the table asks for its data.
    world.answer("GET_TABLE_DATA_EX", okReply("GET_TABLE_DATA_EX", snapshot));
    services::AppState& state = services::AppState::instance();
    state.chessMode = QStringLiteral("play");
    // The path and currentTableId must name the same table, here 12 in room 0.
    state.chessPlacePath = QStringLiteral("Lobby.%1.0.12").arg(gameKey);
    state.chessRoomPassword = QString();
    state.currentTableId = QStringLiteral("12");
    state.currentTableBet = QStringLiteral("200");
    state.chessGameMinutes = 10;
    state.chessMoveSeconds = 60;
    state.requestedClientMode = mode;
    state.clientMode = 0;
    state.currentScreen = QStringLiteral("WaitChessScene");
    world.loadScene(scene);
    ChessTable* table = ChessTable::instance();
    // Gives up with null if the scene made no table or the request was not sent in time, so
    // callers should assert on the result.
    if (!table || !world.stepUntil([&world] { return !world.sent("GET_TABLE_DATA").isEmpty(); }))
        return nullptr;
    world.step(0.6);
    // Looked up again because the steps in between may have changed which table is current.
    return ChessTable::instance();
}

} // namespace games::boards::test
