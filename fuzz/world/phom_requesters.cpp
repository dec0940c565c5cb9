// The Phỏm table, seated at slot 0 in a running match: its full state, a draw, and a sample of
// each table command the server pushes to it.
#include "fuzz/world/table_areas.h"
#include "fuzz/world/table_samples.h"
#include "games/cards/phom/phom_controller.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;

using tables::cardList;

// Each slot's lines: the own hand listed, the other's counted, melds and discards listed.
QByteArray board()
{
    return byte(2)
           + byte(0) + byte(3) + byte(1) + byte(-1) + cardList({6, 19, 1, 2, 3, 21, 36, 44, 51})
           + byte(2) + byte(-1) + cardList({4, 17, 30}) + byte(4) + byte(-1) + cardList({12})
           + byte(1) + byte(3) + byte(1) + byte(9) + byte(2) + byte(-1) + cardList({}) + byte(4) + byte(-1)
           + cardList({25, 38});
}

QByteArray tableData()
{
    return tables::stateList({tables::state(2, "take", 2, {"take"}), tables::state(3, "eat", 2),
                              tables::state(4, "remove", 1), tables::state(5, "drop", 2)})
           + tables::seatedMatch(0, 2) + board();
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"TAKE",
     [](ReaderWorld&) {
         if (auto* table = games::cards::phom::PhomController::instance())
             table->stateBtnActions(QStringLiteral("take"));
     },
     [] { return QByteArray(); }},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return byte(0) + board(); }},
    // A draw, an eat, a discard, a lay-down, a send and a discard shifted.
    {"MOVE", [] { return cardList({33}) + byte(-1) + byte(3) + byte(0) + byte(1) + byte(4); }},
    {"MOVE", [] { return cardList({25}) + byte(1) + byte(4) + byte(0) + byte(2) + byte(0); }},
    {"MOVE", [] { return cardList({51}) + byte(0) + byte(1) + byte(0) + byte(4) + byte(0); }},
    {"MOVE", [] { return cardList({1, 2, 3}) + byte(0) + byte(1) + byte(0) + byte(2) + byte(0); }},
    {"MOVE", [] { return cardList({43}) + byte(1) + byte(1) + byte(0) + byte(2) + byte(0); }},
    {"MOVE", [] { return cardList({}) + byte(1) + byte(4) + byte(0) + byte(4) + byte(0); }},
    {"SHOW_PLAYER_CARD", [] { return byte(1) + cardList({0, 13, 26}); }},
    {"SET_CARDS", [] { return byte(0) + byte(0) + byte(-1) + cardList({5, 6, 7}); }},
    {"SET_PLAYER_ATTR", [] { return byte(0) + ascii("full_band") + ascii("") + byte(0); }},
    {"GAMEOVER", [] { return byte(2) + byte(0) + byte(1) + int64(300) + byte(1) + byte(5) + int64(-300) + str(QString()); }},
    {"ENTER_STATE", [] { return byte(4); }},
};

} // namespace

const TableArea& phomArea()
{
    static const TableArea area{"Phom", "PhomController", nullptr, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
