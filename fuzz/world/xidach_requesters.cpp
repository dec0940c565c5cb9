// The Xì dách table, seated at slot 0 in a running match: its full state, a hit, and a sample of
// each table command the server pushes to it.
#include "fuzz/world/table_areas.h"
#include "fuzz/world/table_samples.h"
#include "games/cards/xidach/xidach_controller.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;

using tables::cardList;

// Each player is a slot, a card list and three texts. Slot 0 shows its cards and points; slot 1
// holds two cards of id 52, one past the 0 to 51 of a full deck, and is "done".
QByteArray board()
{
    return byte(2) + byte(0) + cardList({12, 4}) + ascii("point0") + ascii("15") + ascii("")
           + byte(1) + cardList({52, 52}) + ascii("") + ascii("") + ascii("done")
           + byte(1) + byte(0) + int32(300);
}

// Nobody has the turn (-1), and the entered state 3 is the listed "prepare". The board must come
// last, right after the table block.
QByteArray tableData()
{
    return tables::stateList({tables::state(2, "bet", 2), tables::state(3, "prepare", 2)}) + tables::seatedMatch(-1, 3)
           + board();
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"HIT",
     [](ReaderWorld&) {
         if (auto* table = games::cards::xidach::XiDachController::instance())
             table->stateBtnAct(QStringLiteral("hit"));
     },
     [] { return QByteArray(); }},
};

// The samples fit the match above: slot 1's two cards are laid open as 0 and 13, the 300 of the
// board moves from slot 0 to slot 1 at "GAMEOVER", and "ENTER_STATE" names state 2, which
// tableData() lists.
const Push kPushes[] = {
    {"START_MATCH", [] { return byte(0) + board(); }},
    {"TAKE_CARD", [] { return byte(0) + byte(9); }},
    {"MOVE", [] { return cardList({52, 52}) + byte(-1) + byte(0) + byte(1) + byte(0) + byte(0); }},
    {"SHOW_PLAYER_CARD", [] { return byte(1) + cardList({0, 13}) + ascii("point20") + ascii("21"); }},
    {"SET_PLAYER_ATTR", [] { return byte(0) + ascii("bet") + ascii("500") + byte(0); }},
    {"SET_PLAYER_ATTR", [] { return byte(1) + ascii("point-2") + ascii("23") + byte(0); }},
    {"DIVIDE_CHIP", [] { return byte(1) + byte(1) + byte(0) + int32(-300); }},
    {"GAMEOVER", [] { return byte(2) + byte(0) + byte(10) + int64(-300) + byte(1) + byte(11) + int64(300) + str(QString()); }},
    {"ENTER_STATE", [] { return byte(2); }},
};

} // namespace

const TableArea& xidachArea()
{
    // The prepare step is null because the scene carries a single controller.
    static const TableArea area{"XiDach", "XiDachController", nullptr, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
