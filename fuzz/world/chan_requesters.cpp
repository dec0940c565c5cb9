// The Chắn table, seated at slot 0 in a running match with cards on every line: its full state,
// and a sample of each table command the server pushes to it, written by the demo's own writers.
#include "fuzz/world/table_areas.h"
#include "tests/support/demo_seats.h"
#include "tests/support/wire_fields.h"
#include "tools/demo_server/chan/chan_frames.h"

namespace fuzzworld {

namespace {

namespace frames = demo::frames;
namespace chan = demo::chan;
using namespace testsupport::wire;

constexpr int kPlayState = 2;

// Each slot's three lines: pairs, lower row, discards; ids past 29 and negative ones included.
frames::Board board()
{
    frames::Board out;
    for (int slot : {0, 1}) {
        frames::BoardSlot lines;
        lines.slot = slot;
        for (const std::vector<int>& cards : {std::vector<int>{3, 33}, std::vector<int>{7}, std::vector<int>{12, -1, 29}}) {
            frames::BoardLine line;
            line.listed = true;
            line.cards = cards;
            lines.lines.push_back(line);
        }
        out.push_back(lines);
    }
    return out;
}

QByteArray tableData()
{
    frames::TableSnapshot s;
    s.states = {{kPlayState, "play", 2, {}}};
    s.mySlot = 0;
    s.playing = true;
    s.seats = {testsupport::seatedPlayer(0, "fuzzer", 5000, false, 300), testsupport::seatedPlayer(1, "an", 9000, true, 0)};
    s.turnSlot = 1;
    s.turnLength = 20;
    s.turnGone = 3;
    s.stateId = kPlayState;
    return chan::tableDataFields(s, board());
}

// A writer's whole frame less its code: what a push sample holds.
QByteArray fieldsOf(const QByteArray& frame)
{
    return frame.mid(2);
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
};

const Push kPushes[] = {
    {"MOVE", [] { return fieldsOf(chan::moveFrame(chan::dealMove(0, {4, 5}))); }},
    {"MOVE", [] { return fieldsOf(chan::moveFrame(chan::eatMove(1, 0, 29, 3))); }},
    {"SPREAD", [] { return fieldsOf(chan::spreadFrame({0, {{3, 33}, {7, 37}}, QStringLiteral("Ù"), QStringLiteral("Thua")})); }},
    {"GAMEOVER", [] { return fieldsOf(chan::gameOverFrame({{0, 1, 900}, {1, 2, -900}}, QStringLiteral("Ù chì"))); }},
    {"SHOW_PLAYER_CARD", [] { return byte(1) + int16(2) + byte(3) + byte(4); }},
    {"ENTER_STATE", [] { return byte(kPlayState); }},
};

} // namespace

const TableArea& chanArea()
{
    static const TableArea area{"Chan", "ChanController", nullptr, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
