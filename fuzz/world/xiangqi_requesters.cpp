// The xiangqi table, seated in seat 0 in a running match against "an": its full state with the
// opening position, the rules and bet of "GET_TABLE_DATA", and a sample of each table command
// the server pushes to it; the board blocks written by the demo's own match.
#include "fuzz/world/board_table_samples.h"
#include "fuzz/world/table_areas.h"
#include "tests/support/wire_fields.h"
#include "tools/demo_server/xiangqi/xiangqi_match.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;
namespace rules = demo::xiangqi::rules;

QByteArray boardBlock()
{
    demo::xiangqi::XiangqiMatch match(600);
    match.play({27, 36});
    match.play({60, 51});
    return match.boardBlock().bytes;
}

QByteArray tableData()
{
    return board_tables::tableData(boardBlock());
}

QByteArray rulesData()
{
    return board_tables::rulesData("Lobby.xiangqi.0.7");
}

QByteArray profile()
{
    return board_tables::profile("xiangqi");
}

void prepare()
{
    board_tables::prepare("Lobby.xiangqi.0.7");
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"GET_TABLE_DATA", board_tables::askTableData, rulesData},
    {"PLAYER_PROFILE", board_tables::tapOtherAvatar, profile},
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
