// The Tiến lên table with its board controller (BoardManager), seated at slot 0 in a running
// match on its own turn: its full state, the sort, the invite list, a client mode change, and a
// sample of each table command the server pushes to it.
#include "fuzz/world/reader_world.h"
#include "fuzz/world/table_areas.h"
#include "fuzz/world/table_samples.h"
#include "fuzz/world/tlmn_samples.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/tlmn_choice.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;

using games::cards::tlmn::BoardManager;
using tables::cardList;
using tlmn::board;

QByteArray tableData()
{
    return tables::stateList({tables::state(2, "turn", 2, {"fire", "pass"})}) + tables::seatedMatch(0, 2) + board();
}

void withBoard(void (*act)(BoardManager&))
{
    if (BoardManager* table = BoardManager::instance())
        act(*table);
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"SORT_CARD", [](ReaderWorld&) { withBoard([](BoardManager& t) { t.sortCard(); }); }, [] { return QByteArray(); }},
    {"LIST_ZONE_PLAYER", [](ReaderWorld&) { withBoard([](BoardManager& t) { t.openInvitePanel(true); }); },
     [] {
         return int16(1) + int64(101) + ascii("an") + byte(0) + int64(0) + int64(0) + int64(0) + int16(0) + ascii("")
                + int16(0);
     }},
    {"PASS_TURN", [](ReaderWorld&) { withBoard([](BoardManager& t) { t.PassTurn(); }); }, [] { return QByteArray(); }},
    // Its reply asks for the full state again.
    {"SET_CLIENT_MODE", [](ReaderWorld&) { withBoard([](BoardManager& t) { t.changeClientMode(1); }); },
     [] { return QByteArray(); }},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return byte(0) + board(); }},
    {"MOVE", tlmn::ownMove},
    {"MOVE", tlmn::otherMove},
    {"CLEAR_CARDS", [] { return QByteArray(); }},
    // The sorted hand, as the answer to "SORT_CARD".
    {"SET_CARDS", [] { return byte(0) + byte(0) + byte(0) + cardList({51, 50, 48, 45, 41, 38, 33, 27, 20, 14, 9, 5, 0}); }},
    {"SELECT_CARDS", [] { return cardList({5}); }},
    {"SHOW_PLAYER_CARD", tlmn::shownHand},
    {"SET_PLAYER_ATTR", [] { return byte(1) + ascii("white_win") + ascii("") + byte(0); }},
    {"SET_PLAYER_ATTR", [] { return byte(0) + ascii("quad_pair") + ascii("") + byte(0); }},
    {"GAMEOVER",
     [] { return byte(2) + byte(0) + byte(1) + int64(1200) + byte(1) + byte(4) + int64(-1200) + str(QStringLiteral("Hết")); }},
    {"ENTER_STATE", [] { return byte(2); }},
};

void boardController()
{
    games::cards::tlmn::overrideController(games::cards::tlmn::TlmnController::Board);
}

} // namespace

const TableArea& tlmnBoardArea()
{
    static const TableArea area{"TLMN", "BoardManager", boardController, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
