// The Tiến lên table with its classic controller (TLMNControler), seated at slot 0 in a running
// match on its own turn: its full state, a pass, and a sample of each table command the server
// pushes to it. The board controller's area (tlmn_board_requesters.cpp) reads the same board.
#include "fuzz/world/table_areas.h"
#include "fuzz/world/table_samples.h"
#include "fuzz/world/tlmn_samples.h"
#include "games/cards/tlmn/tlmn_choice.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

using namespace testsupport::wire;

using tables::cardList;

QByteArray tlmn::board()
{
    return byte(3) + byte(0) + byte(1) + byte(1) + byte(-1) + cardList({0, 5, 9, 14, 20, 27, 33, 38, 41, 45, 48, 50, 51})
           + byte(1) + byte(1) + byte(1) + byte(13) + byte(-1) + byte(1) + byte(0) + byte(-1) + cardList({3, 16});
}

QByteArray tlmn::ownMove()
{
    return cardList({0, 5}) + byte(0) + byte(0) + byte(0) + byte(0) + byte(0);
}

QByteArray tlmn::otherMove()
{
    return cardList({7}) + byte(1) + byte(0) + byte(0) + byte(0) + byte(0);
}

QByteArray tlmn::shownHand()
{
    return byte(1) + cardList({1, 2, 15, 28});
}

namespace {

using tlmn::board;

QByteArray tableData()
{
    return tables::stateList({tables::state(2, "turn", 2, {"fire", "pass"}), tables::state(3, "turn1", 1)})
           + tables::seatedMatch(0, 2) + board();
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"PASS_TURN",
     [](ReaderWorld&) {
         if (auto* table = games::cards::tlmn::TLMNControler::instance())
             table->stateBtnsAction(QStringLiteral("pass"));
     },
     [] { return QByteArray(); }},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return byte(0) + board(); }},
    // The own play of two cards, and the other's play of one.
    {"MOVE", tlmn::ownMove},
    {"MOVE", tlmn::otherMove},
    {"CLEAR_CARDS", [] { return QByteArray(); }},
    {"SHOW_PLAYER_CARD", tlmn::shownHand},
    {"SET_PLAYER_ATTR", [] { return byte(1) + ascii("freeze") + ascii("") + byte(0); }},
    {"SET_PLAYER_ATTR", [] { return byte(0) + ascii("3_sequence_pair") + ascii("") + byte(2); }},
    {"GAMEOVER", [] { return byte(2) + byte(0) + byte(1) + int64(1200) + byte(1) + byte(4) + int64(-1200); }},
    {"ENTER_STATE", [] { return byte(3); }},
};

void classic()
{
    games::cards::tlmn::overrideController(games::cards::tlmn::TlmnController::Classic);
}

} // namespace

const TableArea& tlmnArea()
{
    static const TableArea area{"TLMN", "TLMNControler", classic, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
