// The Mậu binh table, seated at slot 0 while the hands are arranged: its full state, the own
// bands submitted, and a sample of each table command the server pushes to it.
#include "fuzz/world/table_areas.h"
#include "fuzz/world/table_samples.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;

using tables::cardList;

// The own bands listed (four aces, a pair of kings, three high cards), the other's counted;
// line kinds 1 to 3 are bands 0 to 2.
QByteArray board()
{
    return byte(2) + byte(0) + byte(3) + byte(1) + byte(-1) + cardList({0, 13, 26, 39, 5}) + byte(2) + byte(-1)
           + cardList({12, 25, 1, 2, 3}) + byte(3) + byte(-1) + cardList({4, 18, 33})
           + byte(1) + byte(3) + byte(1) + byte(5) + byte(2) + byte(5) + byte(3) + byte(3);
}

// No seat's turn: the arranging clock of 60 s, 10 gone.
QByteArray tableData()
{
    return tables::stateList({tables::state(2, "arrange", 2)}) + byte(0) + byte(1) + byte(2)
           + tables::seat(0, "fuzzer", false) + tables::seat(1, "an", true) + byte(-1) + int16(60) + int16(10)
           + byte(2) + byte(0) + board();
}

// One player's side of a pair: its three bands, each with its name and points.
QByteArray side(int slot, int sign)
{
    return byte(slot) + ascii(sign > 0 ? "win3band" : "lost3band") + ascii("") + byte(sign * 3) + byte(3) + byte(1)
           + str(QStringLiteral("Tứ quý")) + byte(sign) + byte(2) + str(QStringLiteral("Đôi")) + byte(sign) + byte(3)
           + str(QStringLiteral("Mậu thầu")) + byte(sign);
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"SUBMIT",
     [](ReaderWorld&) {
         if (auto* table = games::cards::maubinh::MauBinhController::instance())
             table->subMidCard();
     },
     [] { return QByteArray(); }},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return byte(0) + board(); }},
    {"SET_PLAYER_ATTR", [] { return byte(1) + ascii("done") + ascii("") + byte(-2); }},
    {"SHOW_PLAYER_CARD",
     [] { return byte(1) + cardList({7, 8, 9, 10, 11, 20, 21, 22, 23, 24, 30, 31, 32}) + ascii("") + int16(0); }},
    {"SHOW_PLAYER_CARD",
     [] { return byte(1) + cardList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) + ascii("FullStraight") + int16(0); }},
    {"DROP", [] { return byte(1) + byte(2) + side(0, 1) + side(1, -1); }},
    {"GAMEOVER", [] { return byte(2) + byte(0) + byte(1) + int64(900) + byte(1) + byte(2) + int64(-900) + str(QString()); }},
    {"ENTER_STATE", [] { return byte(2); }},
};

} // namespace

const TableArea& maubinhArea()
{
    static const TableArea area{"MauBinh", "MauBinhController", nullptr, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
