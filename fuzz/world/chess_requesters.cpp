// The chess table, seated in seat 0 in a running match against "an": its full state with a red
// pawn one step from promoting, the rules and bet of "GET_TABLE_DATA", and a sample of each
// table command the server pushes to it, the promotion's "CHANGE_PIECE" among them; the board
// blocks written by the demo's own match.
#include "fuzz/world/board_table_samples.h"
#include "fuzz/world/table_areas.h"
#include "tests/support/wire_fields.h"
#include "tools/demo_server/chess_table/chess_match.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;
namespace rules = demo::chess_table::rules;

constexpr const char* kPlace = "Lobby.chess.0.7";

QByteArray boardBlock()
{
    demo::chess_table::ChessMatch match(600);
    for (const auto& [from, to] : {std::pair{9, 25}, {54, 38}, {25, 33}, {38, 30}, {33, 41}, {30, 22}, {41, 50}, {22, 15}})
        match.play({std::uint8_t(from), std::uint8_t(to), rules::Kind::None});
    return match.boardBlock().bytes;
}

QByteArray tableData()
{
    return board_tables::tableData(boardBlock());
}

QByteArray rulesData()
{
    return board_tables::rulesData(kPlace);
}

QByteArray profile()
{
    return board_tables::profile("chess");
}

void prepare()
{
    board_tables::prepare(kPlace);
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"GET_TABLE_DATA", board_tables::askTableData, rulesData},
    {"PLAYER_PROFILE", board_tables::tapOtherAvatar, profile},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return byte(2) + byte(0) + int32(1) + byte(1) + int32(0) + boardBlock(); }},
    // The pawn takes on b8 and becomes a knight.
    {"MOVE", [] { return byte(50) + byte(57) + byte(0); }},
    {"CHANGE_PIECE", [] { return byte(49) + byte(40); }},
    {"MOVE", [] { return byte(15) + byte(6) + byte(0); }},
    {"CHANGE_PIECE", [] { return byte(-54) + byte(-16); }},
    {"HIGHLIGHT", [] { return byte(60); }},
    {"GAMEOVER", [] { return byte(2) + byte(0) + byte(0) + int64(500) + byte(1) + byte(0) + int64(-500) + str(QString()); }},
    {"ASK_DRAW", [] { return QByteArray(); }},
    {"ENTER_STATE", [] { return byte(1); }},
    {"SET_PLAYER_POINT", [] { return QByteArray(); }},
    {"SET_PLAYER_STATUS", [] { return QByteArray(); }},
};

} // namespace

const TableArea& chessArea()
{
    static const TableArea area{"TableChessVuaScene", "ChessTableControll", prepare, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
