// The chess games' wait room, as Cờ tướng opens it: its rooms, bets and tables, a table's data
// and entering it, quick play, the create panel, the live table changes and invitations.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"
#include "games/boards/common/chess_rooms.h"
#include "games/boards/common/wait_room.h"
#include "games/boards/common/wait_room_scene.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;
using games::boards::ChessControll;

// Shared by the listed row, the invitation and the item name used to ask for the table's data, so
// that they all mean the same table. The place paths below end in the same number.
constexpr int kTableId = 7;

// Null when no wait room is live, so callers test it before use.
ChessControll* room()
{
    return ChessControll::instance();
}

QByteArray rooms()
{
    QByteArray out = byte(games::boards::rooms::kRooms);
    // Ids count from 0 and the shown names from 1: the first row is id 0 with "Phòng 1".
    for (int i = 0; i < games::boards::rooms::kRooms; ++i)
        out += byte(i) + str(QStringLiteral("Phòng %1").arg(i + 1)) + int16(3) + int16(0) + int16(1);
    return out;
}

QByteArray bets()
{
    QByteArray out = byte(games::boards::rooms::kBetIds);
    // One amount for each bet id, all different: 1000, 2000, 3000 and so on.
    for (int i = 0; i < games::boards::rooms::kBetIds; ++i)
        out += int32(1000 * (i + 1));
    return out;
}

// One row serves both the table list and the TABLE_IN_ROOM_CHANGED push, which adds one byte after
// it.
QByteArray tableRow()
{
    return int16(kTableId) + str(QStringLiteral("Bàn 7")) + byte(0) + byte(1) + byte(1) + byte(1) + byte(0);
}

QByteArray tables()
{
    // The leading 1 counts the rows, here a single one.
    return int32(1) + tableRow();
}

QByteArray rulePairs()
{
    // The 4 counts the pairs and must change with them. Values are sent as text even where they
    // are numbers.
    return byte(4) + ascii("formattedName") + str(QStringLiteral("Bàn vui")) + ascii("matchDuration")
           + str(QStringLiteral("10")) + ascii("turnDuration") + str(QStringLiteral("60")) + ascii("accDuration")
           + str(QStringLiteral("0"));
}

QByteArray tableData()
{
    return ascii("Lobby.xiangqi.0.7") + byte(1) + int64(9) + ascii("an") + ascii("") + int16(2) + int64(50000)
           + int64(0) + int64(0) + byte(0) + rulePairs() + byte(0) + byte(1);
}

QByteArray quickPick()
{
    return ascii("Lobby.xiangqi.0.7") + str(QString()) + rulePairs() + byte(0) + byte(1);
}

QByteArray invitation()
{
    return ascii("an") + byte(0) + int16(kTableId) + str(QString()) + byte(0) + byte(5);
}

// The bets received and table 7 listed in room 0: what a table's data, an entry and the
// create panel start from.
void tablesListed(ReaderWorld& world)
{
    ChessControll* r = room();
    if (!r)
        return;
    // The bets are asked for only once per room. Each request is made before its answer is given,
    // so the reply meets a request that is waiting for it.
    if (r->betAmounts().empty()) {
        r->getBetAmounts();
        world.answer("LIST_BET_AMT", bets());
    }
    r->chessTuongGetTableByChanel(0);
    world.answer("LIST_ZONE_TABLE", tables());
}

void askTableData(ReaderWorld& world)
{
    tablesListed(world);
    // The room is looked up again, since tablesListed returns early without one and the answers it
    // gives run the client's own handlers.
    if (ChessControll* r = room())
        r->chessGetTableData(games::boards::rooms::itemName(kTableId, false));
}

// Each row names a command, the step that makes the room send it, and the function that builds the
// reply. A null step means the row has nothing of its own to do for the request. Steps that depend
// on earlier data first ask for it and answer it themselves.
const Requester kRequesters[] = {
    {"ENTER_CHILD_PLACE", nullptr, [] { return QByteArray(); }},
    {"LIST_BET_AMT", nullptr, bets},
    {"LIST_ZONE_ROOM",
     [](ReaderWorld&) {
         if (ChessControll* r = room())
             r->rooms().chessTuongListZone(0);
     },
     rooms},
    {"ENTER_SIBLING_PLACE",
     [](ReaderWorld&) {
         if (ChessControll* r = room())
             r->chessTuongChoseRadio(1);
     },
     [] { return QByteArray(); }},
    {"LIST_ZONE_TABLE",
     [](ReaderWorld&) {
         if (ChessControll* r = room())
             r->chessTuongGetTableByChanel(0);
     },
     tables},
    {"GET_TABLE_DATA", askTableData, tableData},
    {"ENTER_PLACE",
     [](ReaderWorld& world) {
         // Entering takes three stages in this order: the list with table 7, that table's data,
         // then the join. The data request is answered here because the join starts from what that
         // reply brought.
         askTableData(world);
         world.answer("GET_TABLE_DATA", tableData());
         if (ChessControll* r = room())
             r->chessJoinRoom(0);
     },
     [] { return QByteArray(); }},
    {"QUICK_PLAY",
     [](ReaderWorld& world) {
         tablesListed(world);
         if (ChessControll* r = room())
             r->chessQuickPlay();
     },
     quickPick},
    {"CREATE_RULE",
     [](ReaderWorld& world) {
         // The panel starts from the bets, so they have to be in place before it opens.
         tablesListed(world);
         if (ChessControll* r = room()) {
             // The panel is opened, then a bet is picked in it, and only then is the table
             // created.
             r->chessShowPopUpCreateTable(true);
             r->chessCheckValueBetCreateTable(1);
             r->chessCreateTable();
         }
     },
     [] { return ascii("21"); }},
    {"ENTER_PARENT_PLACE",
     [](ReaderWorld&) {
         if (ChessControll* r = room())
             r->chessBackLobby();
     },
     [] { return QByteArray(); }},
};

// Both pushes name table 7, the one that tablesListed puts in the list, so a change can meet a row
// the room already shows.
const Push kPushes[] = {
    {"TABLE_IN_ROOM_CHANGED", [] { return tableRow() + byte(0); }},
    {"INVITE", invitation},
};

void build(engine::Node& holder)
{
    // The game key and screen are set before the scene is built, so code that runs during the
    // build already sees them.
    services::AppState& state = services::AppState::instance();
    state.currentGameKey = QStringLiteral("xiangqi");
    state.currentScreen = QStringLiteral("Lobby");
    games::boards::buildWaitChessScene(holder);
}

// The tables it hands over to, or the lobby on the way back.
bool leavesFor(const QString& scene)
{
    // The names are compared exactly, and any other scene gives false.
    return scene == u"Lobby" || scene == u"TableChessTuongScene" || scene == u"TableChessVuaScene";
}

} // namespace

const ReaderArea& chessRoomArea()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ReaderArea area{"chessroom", leavesFor, build, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
