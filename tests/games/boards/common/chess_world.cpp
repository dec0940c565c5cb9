/*
 * Builds the server's frames and the app state by hand, so that a chess scene can run against a
 * scripted server. The field builders put bytes together with the wire helpers, and request,
 * okReply and refusal put the command's code in front, the replies with a status byte after it.
 * ChessWorld registers those frames as answers, fills the AppState singleton the scenes read, then
 * loads a scene and steps time until it is ready. A test connects first, then logs in and answers
 * the zone before it opens a table; openWaitRoom does those last two itself. What the client sent
 * is read back from the server's record, which sent() filters by command.
 */
#include "tests/games/boards/common/chess_world.h"

#include "core/net/game_socket.h"
#include "core/net/handler_tables.h"
#include "core/net/server_connection.h"
#include "core/protocol/command_key.h"
#include "core/services/app_state.h"
#include "entry/game_catalog.h"
#include "games/boards/common/board_scenes.h"
#include "games/boards/common/stand_in_table.h"
#include "games/boards/common/wait_room.h"

#include <QSet>

namespace games::boards::test {

const std::vector<qint32>& kBets()
{
    // A bet id is an index here. 1000 stands at both 3 and 4, the last bet of one group of four
    // and the first of the next, so an amount alone does not tell the bet id.
    static const std::vector<qint32> bets{100, 200, 500, 1000, 1000, 2000, 3000, 5000, 10000, 20000, 50000, 100000};
    return bets;
}

const std::vector<ListedTable>& kRoomZeroTables()
{
    // Table 12 has bet id 1 (200) and one player; table 7 has bet id 3 (1000), two players and the
    // lock.
    static const std::vector<ListedTable> tables{{12, 1, 1}, {7, 3, 2, true}};
    return tables;
}

const std::vector<std::pair<QByteArray, QString>>& kTableRules()
{
    static const std::vector<std::pair<QByteArray, QString>> rules{
        {"formattedName", QStringLiteral("Bàn vui")}, {"password", QString()},      {"matchDuration", QStringLiteral("10")},
        {"turnDuration", QStringLiteral("60")},       {"accDuration", QStringLiteral("0")},
        {"blockSoftware", QStringLiteral("1")}};
    return rules;
}

QByteArray request(const char* command, const QByteArray& fields)
{
    return wire::int16(ChessWorld::codeOf(command)) + fields;
}

QByteArray okReply(const char* command, const QByteArray& fields)
{
    return wire::int16(ChessWorld::codeOf(command)) + wire::byte(0) + fields;
}

QByteArray refusal(const char* command, const QString& text)
{
    return wire::int16(ChessWorld::codeOf(command)) + wire::byte(1) + wire::str(text);
}

QByteArray placeFields(const QByteArray& name)
{
    return wire::ascii(name) + wire::str(QString()) + wire::byte(0);
}

QByteArray roomsFields(const std::vector<std::pair<QString, std::pair<int, int>>>& rooms)
{
    QByteArray f = wire::byte(int(rooms.size()));
    // A room's id is its position in the list: {"Tập sự", {35, 20}} in first place goes out as
    // byte 0, the name, then 35, 0 and 20 as int16.
    int i = 0;
    for (const auto& [name, counts] : rooms)
        f += wire::byte(i++) + wire::str(name) + wire::int16(counts.first) + wire::int16(0) + wire::int16(counts.second);
    return f;
}

QByteArray betsFields(const std::vector<qint32>& amounts)
{
    QByteArray f = wire::byte(int(amounts.size()));
    for (qint32 amount : amounts)
        f += wire::int32(amount);
    return f;
}

QByteArray tableRow(const ListedTable& table)
{
    // The byte before the lock is 1 while fewer than two seats are taken. After the name and a
    // zero, table 12 ends in 1, 1, 1, 0 and table 7 in 3, 2, 0, 1.
    return wire::int16(table.id) + wire::str(QStringLiteral("Bàn %1").arg(table.id)) + wire::byte(0)
           + wire::byte(table.betId) + wire::byte(table.seats) + wire::byte(table.seats < 2) + wire::byte(table.locked);
}

QByteArray tablesFields(const std::vector<ListedTable>& tables)
{
    // The table count takes four bytes, while rooms, bets, players and rules are counted in one.
    QByteArray f = wire::int32(qint32(tables.size()));
    for (const ListedTable& table : tables)
        f += tableRow(table);
    return f;
}

QByteArray changeFields(const ListedTable& table, bool full)
{
    // `full` is the caller's to give and is not worked out from the seats, so a test can send
    // either value with any row.
    return tableRow(table) + wire::byte(full);
}

QByteArray tableDataFields(const QByteArray& path, const std::vector<SeatedPlayer>& players,
                           const std::vector<std::pair<QByteArray, QString>>& rules, int betId)
{
    QByteArray f = wire::ascii(path) + wire::byte(int(players.size()));
    // Players get the ids 500, 501 and so on. With a one-byte count they stay below 1234, the id
    // logIn gives the player.
    qint64 id = 500;
    for (const SeatedPlayer& p : players)
        f += wire::int64(id++) + wire::ascii(p.name) + wire::ascii("") + wire::int16(p.avatar) + wire::int64(p.chips)
             + wire::int64(0) + wire::int64(0) + wire::byte(0);
    f += wire::byte(int(rules.size()));
    for (const auto& [key, value] : rules)
        f += wire::ascii(key) + wire::str(value);
    return f + wire::byte(0) + wire::byte(betId);
}

ChessWorld::ChessWorld()
{
    // The connection is not opened here: a fixture calls connect() itself and can check the
    // result.
    registerBoardScenes(engine().scenes());
    startShell();
}

void ChessWorld::logIn(const QString& gameKey, const QString& from, int room)
{
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QStringLiteral("tester");
    state.myDisplayName = displayName;
    state.myUserId = 1234;
    state.chipBalance = 125000;
    state.manBalance = 3000;
    state.currentGameKey = gameKey;
    // A key the catalog does not know serves as its own title.
    const entry::GameRow* row = entry::GameCatalog::instance().byGameKey(gameKey);
    state.currentGameTitle = row ? row->title : gameKey;
    state.currentScreen = from;
    state.currentZoneId = room;
}

void ChessWorld::answer(const char* command, const QByteArray& frame)
{
    // Tests call this again for a command that already has an answer and count on the newer frame,
    // as when a refused leave is granted the second time.
    server().on(codeOf(command), testsupport::replyWith(frame));
}

void ChessWorld::answerZone(const std::vector<ListedTable>& tables)
{
    for (const char* command : {"ENTER_CHILD_PLACE", "ENTER_SIBLING_PLACE", "ENTER_PARENT_PLACE", "SET_CLIENT_MODE"})
        answer(command, okReply(command));
    answer("LIST_ZONE_ROOM", okReply("LIST_ZONE_ROOM", roomsFields({{QStringLiteral("Tập sự"), {35, 20}},
                                                                  {QStringLiteral("Kỳ thủ"), {12, 6}},
                                                                  {QStringLiteral("Cao thủ"), {3, 2}}})));
    answer("LIST_BET_AMT", okReply("LIST_BET_AMT", betsFields()));
    answer("LIST_ZONE_TABLE", okReply("LIST_ZONE_TABLE", tablesFields(tables)));
    // 3000000000 chips do not fit in 32 bits, so this player also shows that the amount is read as
    // 64.
    answer("GET_TABLE_DATA",
           okReply("GET_TABLE_DATA", tableDataFields("Lobby.xiangqi.0.12", {{"vua_co_tuong", 3000000000LL, 3}}, kTableRules(), 1)));
    server().onUnmatched([](const testsupport::ReceivedFrame&, testsupport::Session&) {});
}

ChessControll* ChessWorld::openWaitRoom(const QString& gameKey, const QString& from, int room,
                                        const std::vector<ListedTable>& tables)
{
    logIn(gameKey, from, room);
    answerZone(tables);
    loadScene(QStringLiteral("WaitChessScene"));
    ChessControll* wait = ChessControll::instance();
    // The handler for this command is the sign that the room has finished opening. Without a
    // controller, or if the handler does not appear in time, the caller gets null.
    if (!wait || !stepUntil([wait] { return wait->handlers().commands().contains(u"TABLE_IN_ROOM_CHANGED"); }))
        return nullptr;
    // The loading cover lifts.
    step(0.6);
    return ChessControll::instance();
}

ChessStandInTable* ChessWorld::openTable(const QString& scene, int mode)
{
    services::AppState& state = services::AppState::instance();
    state.chessMode = QStringLiteral("play");
    // The path's last part and currentTableId name the same table, 55.
    state.chessPlacePath = QStringLiteral("Lobby.xiangqi.1.55");
    state.chessRoomPassword = QStringLiteral("pw");
    state.currentTableId = QStringLiteral("55");
    state.currentTableBet = QStringLiteral("2000");
    state.chessGameMinutes = 20;
    // -1 stands for no limit on a move; the table's rules line shows it as ∞.
    state.chessMoveSeconds = -1;
    state.requestedClientMode = mode;
    // The mode is the server's to confirm, once the table is open.
    state.clientMode = 0;
    state.currentScreen = QStringLiteral("WaitChessScene");
    loadScene(scene);
    step(0.6);
    return ChessStandInTable::instance();
}

QList<QByteArray> ChessWorld::sent(std::initializer_list<const char*> commands)
{
    // One pass over the record keeps the order of arrival across different commands, and a command
    // named twice does not double its frames.
    QSet<quint16> codes;
    for (const char* command : commands)
        codes.insert(codeOf(command));
    QList<QByteArray> frames;
    for (const testsupport::ReceivedFrame& frame : server().receivedFrames())
        if (codes.contains(frame.code))
            frames << frame.bytes;
    return frames;
}

bool ChessWorld::waitSent(const char* command, int count)
{
    // The count covers everything received so far, so waiting for a second request takes a count
    // of 2, not 1.
    return stepUntil([&] { return sent(command).size() >= count; });
}

void ChessWorld::pushFields(const char* command, const QByteArray& fields)
{
    // A pushed frame has no status byte, unlike the replies okReply builds.
    server().push(wire::int16(codeOf(command)) + fields);
}

bool ChessWorld::hasLasting(const char* command)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    // Handlers are filed under the command's key, so the wire code is converted first. With no
    // current connection the answer is false.
    return connection
           && connection->GetSocket().Tables().FindLasting(protocol::CommandKeyOfCode(codeOf(command))) != nullptr;
}

} // namespace games::boards::test
