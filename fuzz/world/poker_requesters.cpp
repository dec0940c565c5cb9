// The Poker table, seated at slot 0 on its own turn with three cards on the board: its full
// state, a fold, and a sample of each table command the server pushes to it.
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

// The first bet, the board's cards (slot -1, no stakes), each seat's hole cards and stakes,
// then the three markers (dealer, small and big blind).
QByteArray board()
{
    return int32(100) + byte(3) + byte(-1) + listedLine({8, 21, 34}) + byte(0) + listedLine({0, 13}) + int32(40000)
           + int32(200) + int32(100) + byte(1) + hiddenLine(2) + int32(30000) + int32(200) + int32(100) + byte(1)
           + byte(0) + byte(1);
}

QByteArray tableData()
{
    return states() + ownTurn() + board();
}

QByteArray showdown()
{
    return byte(0) + str(QStringLiteral("Tứ quý")) + byte(2) + byte(0) + cardList({0, 13}) + cardList({0, 13, 26, 39, 8})
           + str(QStringLiteral("Tứ quý")) + byte(1) + cardList({5, 6}) + cardList({5, 6, 8, 21, 34})
           + str(QStringLiteral("Đôi"));
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"FOLD",
     [](ReaderWorld&) {
         if (auto* table = games::cards::xito_poker::PokerController::instance())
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
    // The turn's card on the board and the pot gathered.
    {"DEAL", [] { return cardList({47}) + int32(800); }},
    {"SHOW_PLAYER_CARD", showdown},
    {"DIVIDE_CHIP", divide},
    {"GAMEOVER", gameOver},
    {"ENTER_STATE", [] { return byte(3); }},
};

} // namespace

const TableArea& pokerArea()
{
    static const TableArea area{"Poker", "PokerController", nullptr, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
