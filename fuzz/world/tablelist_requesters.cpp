// The table list of the game with key "1": its bet levels, the join chain, the table the
// server creates, the create-table panel and the way back.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/slider.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"
#include "lobby/tablelist/table_games.h"
#include "lobby/tablelist/table_list.h"
#include "lobby/tablelist/table_list_scene.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;
using lobby::tablelist::TableList;

// Can be null, so callers check it before use.
TableList* list()
{
    return TableList::instance();
}

// Set this before getBetAmtList(): the screen the player came from decides which request goes out.
// In the rows below "Lobby" and "TLMNK" lead to "ENTER_CHILD_PLACE", "TLMN" to "LIST_BET_AMT".
void cameFrom(const char* screen)
{
    services::AppState::instance().currentScreen = QString::fromLatin1(screen);
}

// Four open levels: the bet buttons of zone 0 have something to join.
QByteArray betLevels()
{
    QByteArray out = byte(4);
    for (int amount : {100, 500, 1000, 5000})
        out += int32(amount);
    // One more number per level, after all the amounts. The loop bound must match the count byte
    // and the amounts above, or the frame no longer lines up.
    for (int i = 0; i < 4; ++i)
        out += int32(1);
    return out;
}

// One table of level 0 with a free seat.
QByteArray oneTable()
{
    return int32(1) + int16(12) + str(QStringLiteral("Bàn 12")) + byte(0) + byte(0) + byte(1) + byte(1) + byte(0);
}

QByteArray tableData()
{
    return ascii("Lobby.1.0.12") + byte(1) + int64(9) + ascii("an") + ascii("3") + int16(0) + int64(1000)
           + int64(0) + int64(0) + byte(0) + byte(1) + ascii("maxBet") + str(QStringLiteral("50")) + byte(0) + byte(0);
}

QByteArray currentPath()
{
    return byte(1) + ascii("zone") + ascii("name") + str(QStringLiteral("Khu 0")) + ascii("end") + int32(0)
           + int64(0) + int64(0) + int64(0) + byte(0);
}

// The list is ready for a bet button: its levels received and no transition running.
void readyToJoin(ReaderWorld& world)
{
    // Each join path starts here, so it works from a fresh list as well as from one an earlier
    // input has used.
    TableList* l = list();
    if (!l)
        return;
    // Levels already received are kept; only an empty list asks for them and is answered on the
    // spot.
    if (l->betAmounts().empty()) {
        cameFrom("TLMN");
        l->getBetAmtList();
        world.answer("LIST_BET_AMT", betLevels());
    }
    // Steps 0.1 past the timeout, so a transition still blocking the list has run out before the
    // tap.
    if (l->transitionBlocked())
        world.step(TableList::transitionTimeout + 0.1, TableList::transitionTimeout + 0.1);
}

// First link of the join chain: the tap on level 0 sends "ENTER_SIBLING_PLACE". Each helper below
// replays the one before it and answers its request, which makes the list send the next.
void enterZone(ReaderWorld& world)
{
    readyToJoin(world);
    if (TableList* l = list())
        l->enterTable(0);
}

void listTables(ReaderWorld& world)
{
    enterZone(world);
    world.answer("ENTER_SIBLING_PLACE", {});
}

// The answer holds a table with a free seat, so the list goes on to "GET_TABLE_DATA".
void askTableData(ReaderWorld& world)
{
    listTables(world);
    world.answer("LIST_ZONE_TABLE", oneTable());
}

void openCreatePanel(ReaderWorld& world)
{
    readyToJoin(world);
    if (TableList* l = list()) {
        l->showCreateTablePanels(true);
        // The slider is set before createTalbe(), so the table is created from value 0 whatever an
        // earlier input left there.
        if (engine::Slider* level = l->layout().slider[0])
            level->setValue(0);
        l->createTalbe();
    }
}

// An ask stops once its row's command has been sent, leaving that reply to the row's sample or the
// input. A command appears twice or more where different paths lead to it.
const Requester kRequesters[] = {
    {"ENTER_CHILD_PLACE",
     [](ReaderWorld&) {
         cameFrom("Lobby");
         if (TableList* l = list())
             l->getBetAmtList();
     },
     [] { return QByteArray(); }},
    {"ENTER_CHILD_PLACE",
     [](ReaderWorld&) {
         cameFrom("TLMNK");
         if (TableList* l = list())
             l->getBetAmtList();
     },
     [] { return QByteArray(); }},
    {"ENTER_CHILD_PLACE",
     [](ReaderWorld&) {
         if (TableList* l = list())
             l->enterchild(QStringLiteral("0"));
     },
     [] { return QByteArray(); }},
    {"LIST_BET_AMT",
     [](ReaderWorld&) {
         cameFrom("TLMN");
         if (TableList* l = list())
             l->getBetAmtList();
     },
     betLevels},
    {"ENTER_SIBLING_PLACE", enterZone, [] { return QByteArray(); }},
    {"LIST_ZONE_TABLE", listTables, oneTable},
    {"CREATE_RULE",
     [](ReaderWorld& world) {
         listTables(world);
         // A count of 0 means no table to join, so the list asks for a new one with "CREATE_RULE"
         // instead of "GET_TABLE_DATA".
         world.answer("LIST_ZONE_TABLE", int32(0));
     },
     [] { return ascii("31"); }},
    {"GET_TABLE_DATA", askTableData, tableData},
    {"ENTER_PLACE",
     [](ReaderWorld& world) {
         askTableData(world);
         world.answer("GET_TABLE_DATA", tableData());
     },
     [] { return QByteArray(); }},
    {"ENTER_SIBLING_PLACE", openCreatePanel, [] { return QByteArray(); }},
    {"CREATE_RULE",
     [](ReaderWorld& world) {
         openCreatePanel(world);
         // Same command by the panel's path: here the zone reply alone leads to it, with no table
         // list in between.
         world.answer("ENTER_SIBLING_PLACE", {});
     },
     [] { return ascii("32"); }},
    {"ENTER_PARENT_PLACE",
     [](ReaderWorld&) {
         if (TableList* l = list())
             l->leavePlace();
     },
     [] { return QByteArray(); }},
    {"GET_CURRENT_PATH", nullptr, currentPath},
};

void build(engine::Node& holder)
{
    lobby::tablelist::buildTableListScene(holder);
}

// A table once the server has seated the player, or the lobby on the way back.
bool leavesFor(const QString& scene)
{
    // Any other scene name gives false.
    return scene == u"Lobby" || lobby::tablelist::tableSceneNames().contains(scene);
}

} // namespace

const ReaderArea& tableListArea()
{
    // The empty last field means this area has no pushes of its own.
    static const ReaderArea area{"tablelist", leavesFor, build, kRequesters, {}};
    return area;
}

} // namespace fuzzworld
