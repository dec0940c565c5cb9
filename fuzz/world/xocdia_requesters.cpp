// The Xóc đĩa table, seated at slot 0 while bets are taken, with a bot banker: its full state
// with bets on the gates and a history, and a sample of each table command the server pushes to
// it, written by the demo's own writers. Its snapshot starts no match: the first push does.
#include "fuzz/world/table_areas.h"
#include "tests/support/demo_seats.h"
#include "tools/demo_server/xocdia/xocdia_frames.h"

namespace fuzzworld {

namespace {

namespace frames = demo::frames;
namespace xocdia = demo::xocdia;

constexpr int kShake = 2;
constexpr int kBet = 3;

xocdia::Board board()
{
    return {{{0, QStringLiteral("500-0;1000-2"), true}, {1, QStringLiteral("2000-1;x-9;-5-3"), true}},
            {0, 1, 2, 3, 4, 7}};
}

QByteArray tableData()
{
    frames::TableSnapshot s;
    s.states = {{kShake, "shake", 2, {}}, {kBet, "bet", 2, {{1, "BET", QStringLiteral("Đặt"), true, false}}}};
    s.stateListTail = kBet;
    s.mySlot = 0;
    s.seats = {testsupport::seatedPlayer(0, "fuzzer", 50000, false, 300), testsupport::seatedPlayer(1, "an", 900000, true, 0)};
    s.turnSlot = 0;
    s.turnLength = 15;
    s.stateId = kBet;
    return xocdia::tableDataFields(s, board());
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return xocdia::startMatchFrame(board(), {{0, 5}, {1, -3}}).mid(2); }},
    {"ENTER_STATE", [] { return QByteArray(1, char(kShake)); }},
    {"GAMEOVER", [] { return frames::gameOverFrame({{0, 1, 500}, {1, 2, -500}}).mid(2); }},
};

} // namespace

const TableArea& xocdiaArea()
{
    static const TableArea area{"XocDia", "XocDiaControler", nullptr, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
