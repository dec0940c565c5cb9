// The xiangqi table, seated in seat 0 in a running match against "an": its full state with the
// opening position, the rules and bet of "GET_TABLE_DATA", and a sample of each table command
// the server pushes to it; the board blocks written by the demo's own match.
#include "core/services/app_state.h"
#include "fuzz/world/table_areas.h"
#include "engine/widgets/button.h"
#include "games/boards/common/chess_table.h"
#include "tests/support/wire_fields.h"
#include "tools/demo_server/xiangqi/xiangqi_match.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;
namespace rules = demo::xiangqi::rules;

constexpr qint64 kOwnId = 4242;

QByteArray boardBlock()
{
    demo::xiangqi::XiangqiMatch match(600);
    match.play({27, 36});
    match.play({60, 51});
    return match.boardBlock().bytes;
}

QByteArray player(int seat, qint64 userId, const char* name, bool owner)
{
    return byte(seat) + int64(userId) + ascii(name) + int16(3) + ascii("") + byte(0) + int64(50000) + int64(0)
           + int64(0) + byte(4) + byte(owner ? 1 : 0);
}

QByteArray tableData()
{
    QByteArray f = byte(0) + byte(0);
    f += byte(0) + byte(1) + byte(2) + player(0, kOwnId, "fuzzer", true) + player(1, 77, "an", false);
    f += byte(0) + int16(60) + int16(580) + byte(0);
    f += byte(2) + byte(0) + int32(1) + byte(1) + int32(0);
    return f + boardBlock();
}

QByteArray rulesData()
{
    return ascii("Lobby.xiangqi.0.7") + byte(0) + byte(2) + ascii("matchDuration") + str(QStringLiteral("10"))
           + ascii("turnDuration") + str(QStringLiteral("60")) + byte(0) + byte(1);
}

QByteArray profile()
{
    QByteArray f = ascii("an") + str(QString()) + ascii("") + byte(0) + ascii("Ha Noi") + str(QStringLiteral("Chơi vui"));
    f += int64(1) + int64(2) + ascii("") + ascii("") + ascii("") + ascii("x");
    f += byte(0) + ascii("") + str(QString()) + ascii("") + str(QString()) + int64(0) + byte(0) + byte(0);
    f += byte(2) + ascii("xiangqi") + str(QString()) + str(QString()) + int32(3) + int32(1) + int32(2) + int16(2) + int64(5)
         + int64(1) + int64(0);
    f += ascii("tlmn") + str(QString()) + str(QString()) + int32(3) + int32(1) + int32(2) + int16(40) + int64(5) + int64(1)
         + int64(3);
    f += byte(1) + byte(1) + ascii("cup") + str(QStringLiteral("Kỳ thủ")) + str(QString()) + int64(3) + int64(0) + ascii("xiangqi");
    return f;
}

void prepare()
{
    services::AppState& state = services::AppState::instance();
    state.chessMode = QStringLiteral("play");
    state.chessPlacePath = QStringLiteral("Lobby.xiangqi.0.7");
    state.requestedClientMode = 1;
    state.myUserId = kOwnId;
    state.chessGameMinutes = 10;
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    // Sent once the bet list has come.
    {"GET_TABLE_DATA",
     [](ReaderWorld&) {
         if (games::boards::ChessTable* table = games::boards::ChessTable::instance())
             table->chessGetTableData();
     },
     rulesData},
    // A tap on the other player's avatar.
    {"PLAYER_PROFILE",
     [](ReaderWorld&) {
         if (games::boards::ChessTable* table = games::boards::ChessTable::instance())
             table->layout().seats[1].avatarTap->invoke();
     },
     profile},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return byte(2) + byte(0) + int32(1) + byte(1) + int32(0) + boardBlock(); }},
    {"MOVE", [] { return byte(19) + byte(22) + byte(0); }},
    {"MOVE", [] { return byte(64) + byte(1) + byte(1) + byte(-41) + byte(-41); }},
    {"HIGHLIGHT", [] { return byte(85); }},
    {"HIGHLIGHT", [] { return byte(120); }},
    {"GAMEOVER", [] { return byte(2) + byte(0) + byte(0) + int64(500) + byte(1) + byte(0) + int64(-500) + str(QString()); }},
    {"ASK_DRAW", [] { return QByteArray(); }},
    {"ENTER_STATE", [] { return byte(1); }},
    {"SET_PLAYER_POINT", [] { return QByteArray(); }},
    {"SET_PLAYER_STATUS", [] { return QByteArray(); }},
};

} // namespace

const TableArea& xiangqiArea()
{
    static const TableArea area{"TableChessTuongScene", "ChessTableControll", prepare, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
