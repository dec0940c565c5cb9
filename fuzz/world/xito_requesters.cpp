// The Xì tố table, seated at slot 0 on its own turn: its full state, a fold, and a sample of each
// table command the server pushes to it.
#include "fuzz/world/table_areas.h"
#include "fuzz/world/table_samples.h"
#include "fuzz/world/xito_poker_samples.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;

using tables::cardList;
using namespace xitopoker;

// The first bet, then each seat's cards (the other's hole card unknown) and its stakes.
QByteArray board()
{
    return int32(100) + byte(2) + byte(0) + listedLine({0, 13, 26}) + int32(40000) + int32(200) + int32(100) + byte(1)
           + listedLine({52, 14, 27}) + int32(30000) + int32(200) + int32(100);
}

QByteArray tableData()
{
    return states() + ownTurn() + board();
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"FOLD",
     [](ReaderWorld&) {
         if (auto* table = games::cards::xito_poker::XiToController::instance())
             table->stateBtnAct(QStringLiteral("fold"));
     },
     [] { return QByteArray(); }},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return byte(0) + board(); }},
    {"RAISE", [] { return raise("raise"); }},
    {"RAISE", [] { return raise("call"); }},
    {"CHECK", slotNews},
    {"FOLD", slotNews},
    // The next card to the own seat and the pot so far.
    {"MOVE", [] { return cardList({40}) + byte(-1) + byte(0) + byte(0) + byte(1) + byte(3) + int32(600); }},
    {"SHOW_PLAYER_CARD", [] { return byte(1) + cardList({1, 14, 27, 40, 2}) + str(QStringLiteral("Thùng")); }},
    {"DIVIDE_CHIP", divide},
    {"GAMEOVER", gameOver},
    {"ENTER_STATE", [] { return byte(3); }},
};

} // namespace

const TableArea& xitoArea()
{
    static const TableArea area{"XiTo", "XiToController", nullptr, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
