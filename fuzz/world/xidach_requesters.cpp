// The Xì dách table, seated at slot 0 in a running match: its full state, and a sample of each
// table command the server pushes to it.
#include "engine/node.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"
#include "fuzz/world/table_samples.h"
#include "games/cards/xidach/xidach_scene.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;

using tables::cardList;
using tables::seat;

QByteArray board()
{
    return byte(2) + byte(0) + cardList({12, 4}) + ascii("point0") + ascii("15") + ascii("")
           + byte(1) + cardList({52, 52}) + ascii("") + ascii("") + ascii("done")
           + byte(1) + byte(0) + int32(300);
}

QByteArray tableData()
{
    const QByteArray states = byte(2) + byte(2) + ascii("bet") + byte(2) + byte(0) + byte(3) + ascii("prepare")
                              + byte(2) + byte(0) + byte(0);
    return states + byte(0) + byte(1) + byte(2) + seat(0, "fuzzer", false) + seat(1, "an", true) + byte(-1)
           + int16(20) + int16(3) + byte(3) + byte(0) + board();
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return byte(0) + board(); }},
    {"TAKE_CARD", [] { return byte(0) + byte(9); }},
    {"MOVE", [] { return cardList({52, 52}) + byte(-1) + byte(0) + byte(1) + byte(0) + byte(0); }},
    {"SHOW_PLAYER_CARD", [] { return byte(1) + cardList({0, 13}) + ascii("point20") + ascii("21"); }},
    {"SET_PLAYER_ATTR", [] { return byte(0) + ascii("bet") + ascii("500") + byte(0); }},
    {"DIVIDE_CHIP", [] { return byte(1) + byte(1) + byte(0) + int32(-300); }},
    {"GAMEOVER", [] { return byte(2) + byte(0) + byte(3) + int64(-300) + byte(1) + byte(11) + int64(300) + str(QString()); }},
    {"SET_TURN", [] { return byte(1) + int16(15) + int16(5); }},
    {"ENTER_STATE", [] { return byte(2); }},
    {"OWNER_CHANGED", [] { return byte(0); }},
    {"SLOT_IN_TABLE_CHANGED", tables::seatChange},
};

void build(engine::Node& holder)
{
    tables::enterTable("blackjack");
    games::cards::xidach::buildXiDachScene(holder);
}

} // namespace

const ReaderArea& xidachArea()
{
    static const ReaderArea area{"xidach", tables::leavesForTableList, build, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
