// The wait room's road: into the zone from the lobby or back from a table, the rooms and the
// chosen room's tables, a table's data, entering it to play or to watch (a locked one with its
// password, a refused one), and back to the lobby; each request byte for byte.
#include "tests/games/boards/common/chess_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "games/boards/common/player_rows.h"
#include "games/boards/common/wait_room.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// One row of the parameter table: gameKey goes as it stands into the request bytes and the table's
// path, tableScene is the scene that must be shown once the table is entered.
struct GameCase {
    const char* gameKey;
    const char* tableScene;
};

class WaitRoomRoad : public ::testing::TestWithParam<GameCase> {
protected:
    // A fatal failure in SetUp() makes gtest skip the test body, so no test runs on a world that
    // did not connect.
    void SetUp() override { ASSERT_TRUE(world.connect()); }
    ChessWorld world;
};

TEST_P(WaitRoomRoad, FromTheLobbyEntersTheGameAndRoomZeroThenListsTheRoomsOnce)
{
    const GameCase& c = GetParam();
    const QByteArray game(c.gameKey);
    ASSERT_TRUE(world.openWaitRoom(QString::fromLatin1(c.gameKey)));
    // The names given here just pick which requests to look at; the result comes in the order of
    // sending. That is why `expected` can interleave the names differently and still pin the whole
    // sequence, with a repeated or extra request of these kinds failing the comparison.
    const QList<QByteArray> road = world.sent({"ENTER_CHILD_PLACE", "LIST_ZONE_ROOM", "LIST_BET_AMT",
                                               "ENTER_SIBLING_PLACE", "LIST_ZONE_TABLE"});
    // The road goes down one place at a time: first the game, then room "0" inside it. Room 0 is
    // then entered once more as a sibling place, the same request a later change of room uses, and
    // its tables are asked for with channel byte 0 before the game key.
    const QList<QByteArray> expected{request("ENTER_CHILD_PLACE", placeFields(game)),
                                     request("ENTER_CHILD_PLACE", placeFields("0")), request("LIST_BET_AMT"),
                                     request("LIST_ZONE_ROOM"), request("ENTER_SIBLING_PLACE", placeFields("0")),
                                     request("LIST_ZONE_TABLE", wire::byte(0) + wire::ascii(game))};
    EXPECT_EQ(road, expected);
}

TEST_P(WaitRoomRoad, EntersATableToPlayAndHandsOverToItsScene)
{
    const GameCase& c = GetParam();
    ChessControll* room = world.openWaitRoom(QString::fromLatin1(c.gameKey));
    ASSERT_TRUE(room);
    // The reply has to be in place before chessJoinRoom() sends its request further down.
    world.answer("ENTER_PLACE", okReply("ENTER_PLACE"));
    // The argument is an item's name, the table id with its lock flag appended. Just the id
    // reaches the wire: "12False" in room 0 of xiangqi gives the path Lobby.xiangqi.0.12.
    room->chessGetTableData(QStringLiteral("12False"));
    // The table's data comes back while the world is stepped, so the choice is empty right after
    // the call. Joining before it is set would have no table to enter.
    ASSERT_TRUE(world.stepUntil([room] { return room->join().choice().has_value(); }));
    const QByteArray path = "Lobby." + QByteArray(c.gameKey) + ".0.12";
    EXPECT_EQ(world.sent("GET_TABLE_DATA").value(0), request("GET_TABLE_DATA", wire::ascii(path)));
    room->chessJoinRoom(1);
    // From here on the checks read the world and AppState and leave `room` alone, as its scene is
    // no longer the one shown.
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == QString::fromLatin1(c.tableScene); }));
    // A table without a lock still sends the password field, as an empty string between the path
    // and the mode byte.
    EXPECT_EQ(world.sent("ENTER_PLACE").value(0),
              request("ENTER_PLACE", wire::ascii(path) + wire::str(QString()) + wire::byte(1)));
    const services::AppState& state = services::AppState::instance();
    // These fields are what the hand-over leaves for the table scene. They join three sources: the
    // path and id of the chosen item, the bet and times of the table, and the mode passed to
    // chessJoinRoom(), where 1 is also stored as "play".
    EXPECT_EQ(state.chessPlacePath, QString::fromLatin1(path));
    EXPECT_EQ(state.currentTableId, QStringLiteral("12"));
    EXPECT_EQ(state.currentTableBet, QStringLiteral("200"));
    EXPECT_EQ(state.currentZoneId, 0);
    EXPECT_EQ(state.chessGameMinutes, 10);
    EXPECT_EQ(state.chessMoveSeconds, 60);
    EXPECT_EQ(state.requestedClientMode, 1);
    EXPECT_EQ(state.chessMode, QStringLiteral("play"));
    // The wait room's lasting handlers went with the hand-over.
    EXPECT_FALSE(world.hasLasting("TABLE_IN_ROOM_CHANGED"));
    EXPECT_FALSE(world.hasLasting("INVITE"));
}

// Both xiangqi keys lead to the same scene, so the scene alone does not tell the two games apart;
// the key within the path does.
INSTANTIATE_TEST_SUITE_P(Games, WaitRoomRoad,
                         ::testing::Values(GameCase{"xiangqi", "TableChessTuongScene"},
                                           GameCase{"mystery_xiangqi", "TableChessTuongScene"},
                                           GameCase{"chess", "TableChessVuaScene"}));

class WaitRoomTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.connect()); }

    // Opens room 0 as if coming from the lobby. The default list shows table 12 unlocked and then
    // table 7 locked, which the item names and indexes in the tests below count on. Callers check
    // the pointer before using it.
    ChessControll* open(const std::vector<ListedTable>& tables = kRoomZeroTables())
    {
        return world.openWaitRoom(QStringLiteral("xiangqi"), QStringLiteral("Lobby"), 0, tables);
    }
    // Names in list order. As a name holds both id and lock flag, one comparison covers which
    // tables are shown, their order and their locks.
    static QStringList itemNames(ChessControll& room)
    {
        QStringList names;
        for (engine::Node* item : room.tables().items())
            names << item->name();
        return names;
    }
    // Needs an item that has the named child with a Text on it, since both lookups are used
    // directly.
    static QString childText(engine::Node* item, const char* child)
    {
        return item->findChild(QString::fromLatin1(child))->getComponent<engine::Text>()->text();
    }
    static bool childShown(engine::Node* item, const char* child)
    {
        return item->findChild(QString::fromLatin1(child))->activeSelf();
    }

    ChessWorld world;
};

// Coming back from a table, the player is still inside the game's zone, so no child place is
// entered. Comparing with one-element lists also proves that each of the two requests went out
// exactly once.
TEST_F(WaitRoomTest, BackFromATableListsTheRoomsAndEntersTheTablesRoomOnly)
{
    ASSERT_TRUE(world.openWaitRoom(QStringLiteral("xiangqi"), QStringLiteral("ChessTable"), 2));
    EXPECT_TRUE(world.sent("ENTER_CHILD_PLACE").isEmpty());
    EXPECT_EQ(world.sent("LIST_ZONE_ROOM"), QList<QByteArray>{request("LIST_ZONE_ROOM")});
    EXPECT_EQ(world.sent("ENTER_SIBLING_PLACE"), QList<QByteArray>{request("ENTER_SIBLING_PLACE", placeFields("2"))});
    EXPECT_EQ(ChessControll::instance()->currentRoom(), 2);
}

TEST_F(WaitRoomTest, TheRoomsShowTheirNamesAndTheChosenRoomItsPlayersAndSeats)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    const WaitRoomLayout& l = room->layout();
    EXPECT_EQ(l.rooms[0].name->text(), QStringLiteral("Tập sự"));
    EXPECT_EQ(l.rooms[2].name->text(), QStringLiteral("Cao thủ"));
    EXPECT_EQ(l.rooms[0].counts->text(), QStringLiteral("(35/40)"));
    // The overlay marks the chosen room: on for room 0, off for its neighbour.
    EXPECT_TRUE(l.rooms[0].overlay->activeSelf());
    EXPECT_FALSE(l.rooms[1].overlay->activeSelf());
    EXPECT_EQ(l.userNameText->text(), QStringLiteral("Người thử"));
    EXPECT_EQ(l.chipText->text(), QStringLiteral("125,000"));
    EXPECT_EQ(l.gameName->text(), QStringLiteral("Cờ Tướng"));
}

TEST_F(WaitRoomTest, AFourthRoomWritesOverTheLastTab)
{
    // Done by hand instead of through open(), because the four-room reply must be set after
    // answerZone() and before the scene loads and asks for the rooms.
    world.logIn(QStringLiteral("xiangqi"));
    world.answerZone();
    world.answer("LIST_ZONE_ROOM", okReply("LIST_ZONE_ROOM", roomsFields({{QStringLiteral("A"), {1, 1}},
                                                                        {QStringLiteral("B"), {2, 2}},
                                                                        {QStringLiteral("C"), {3, 3}},
                                                                        {QStringLiteral("D"), {4, 4}}})));
    world.loadScene(QStringLiteral("WaitChessScene"));
    ChessControll* room = ChessControll::instance();
    ASSERT_TRUE(room);
    // There are three tabs, indexes 0 to 2. "C" belongs on the last one and "D" is written over
    // it, while "B" at index 1 keeps its place.
    ASSERT_TRUE(world.stepUntil([room] { return room->layout().rooms[2].name->text() == u"D"; }));
    EXPECT_EQ(room->layout().rooms[1].name->text(), QStringLiteral("B"));
}

TEST_F(WaitRoomTest, EachTableIsAnItemNamedByItsIdAndLockWithItsBetAndSeats)
{
    // A row is table id, bet id, players and, if given, the lock. Bet id 1 shows as 200 and bet id
    // 3 as 1000.
    ChessControll* room = open({{12, 1, 1}, {7, 3, 2, true}, {9, 40, 1}, {8, 5, 1}});
    ASSERT_TRUE(room);
    // Bet id 40 is outside the list, 5 is another room's: logged and left out, but known.
    EXPECT_EQ(itemNames(*room), QStringList({"12False", "7True"}));
    // Tables 9 and 8 have no item, yet their ids are kept. A known id matters for live changes:
    // one for a known table without an item does not add it.
    EXPECT_EQ(room->shownTableIds(), QStringList({"12", "7", "9", "8"}));
    const std::vector<engine::Node*> items = room->tables().items();
    EXPECT_EQ(childText(items[0], "Bet"), QStringLiteral("200"));
    EXPECT_EQ(childText(items[1], "Bet"), QStringLiteral("1000"));
    // Seat lamps follow the player count: one player at table 12 lights Seat0 alone, two at table
    // 7 light Seat1 as well.
    EXPECT_TRUE(childShown(items[0], "Seat0"));
    EXPECT_FALSE(childShown(items[0], "Seat1"));
    EXPECT_TRUE(childShown(items[1], "Seat1"));
    EXPECT_FALSE(childShown(items[0], "Lock"));
    EXPECT_TRUE(childShown(items[1], "Lock"));
    EXPECT_TRUE(world.hasLasting("TABLE_IN_ROOM_CHANGED"));
}

TEST_F(WaitRoomTest, ALiveChangeUpdatesRemovesOrAddsAnItem)
{
    // Starts from items 12 and 7. Each push is handled while the world is stepped, so each result
    // is waited for.
    ChessControll* room = open();
    ASSERT_TRUE(room);
    // Table 12 fills up: both seats taken.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({12, 2, 2}, true));
    // The item is changed in place: table 12 stays at index 0 while its bet goes from 200 to 500
    // with bet id 2.
    ASSERT_TRUE(world.stepUntil([&] { return childText(room->tables().items()[0], "Bet") == u"500"; }));
    EXPECT_TRUE(childShown(room->tables().items()[0], "Seat1"));
    // Table 7 empties: its item goes.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({7, 3, 0, true}, false));
    ASSERT_TRUE(world.stepUntil([&] { return itemNames(*room) == QStringList{"12False"}; }));
    // A table not listed yet comes, even without a player.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({31, 0, 0}, false));
    ASSERT_TRUE(world.stepUntil([&] { return itemNames(*room) == QStringList({"12False", "31False"}); }));
    // Table 7 was listed: it stays away until the list is loaded again.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({7, 3, 1, true}, false));
    // Table 32 serves as a marker. It is pushed after the change for table 7, so once its item is
    // there the earlier change has been dealt with, and the exact list below proves that it added
    // nothing.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({32, 0, 1}, false));
    ASSERT_TRUE(world.stepUntil([&] { return itemNames(*room).contains(u"32False"); }));
    EXPECT_EQ(itemNames(*room), QStringList({"12False", "31False", "32False"}));
    // Loading the list again starts from the server's answer, which is still the first one: 31 and
    // 32 go and table 7 comes back.
    room->chessTuongGetTableByChanel(0);
    ASSERT_TRUE(world.stepUntil([&] { return itemNames(*room) == QStringList({"12False", "7True"}); }));
}

TEST_F(WaitRoomTest, AChangeForARoomNotShownOrABadBetIsSkipped)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    // Bet id 6 is room 1's, 12 and -1 are no bet at all: none of them is room 0's table.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({40, 6, 1}, false));
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({41, 12, 1}, false));
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({42, -1, 1}, false));
    // Table 12 is on show and this change has no players, so if the bet id were not checked first,
    // its item would be removed.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({12, 6, 0}, false));
    // The length is given because the literal's first byte is zero, where a plain C string would
    // end.
    world.pushFields("TABLE_IN_ROOM_CHANGED", QByteArray("\x00", 1)); // cut short
    // The one valid change comes last as a marker: when item 43 appears, the five before it have
    // been handled, and the list shows that none left a trace.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({43, 2, 1}, false));
    ASSERT_TRUE(world.stepUntil([&] { return itemNames(*room).contains(u"43False"); }));
    EXPECT_EQ(itemNames(*room), QStringList({"12False", "7True", "43False"}));
    EXPECT_EQ(childText(room->tables().items()[0], "Bet"), QStringLiteral("200"));
}

TEST_F(WaitRoomTest, ChoosingARoomClearsTheListAndEntersIt)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    // Set before the choice, so that the table list asked for on entering room 2 is this one. Bet
    // id 8 is one of that room's.
    world.answer("LIST_ZONE_TABLE", okReply("LIST_ZONE_TABLE", tablesFields({{210, 8, 1}})));
    room->chessTuongChoseRadio(2);
    // Checked without stepping the world: the old room's items and the overlay change within the
    // call itself, before a reply can arrive.
    EXPECT_TRUE(room->tables().items().empty());
    EXPECT_TRUE(room->layout().rooms[2].overlay->activeSelf());
    EXPECT_FALSE(room->layout().rooms[0].overlay->activeSelf());
    ASSERT_TRUE(world.stepUntil([&] { return itemNames(*room) == QStringList{"210False"}; }));
    // Index 0 holds the entry to room 0 made while opening, so the new room's request is at index
    // 1.
    EXPECT_EQ(world.sent("ENTER_SIBLING_PLACE").value(1), request("ENTER_SIBLING_PLACE", placeFields("2")));
    // The popup for creating a table follows the chosen room too: its labels and its preselected
    // bet id are now room 2's.
    EXPECT_EQ(room->layout().create.betLabels[0]->text(), QStringLiteral("10K"));
    EXPECT_EQ(room->create().newBetId(), 9);
    // Another index only clears.
    room->chessTuongChoseRadio(5);
    EXPECT_TRUE(room->tables().items().empty());
    // Gives a wrongly sent request time to go out; the count of two is the opening entry plus the
    // one for room 2.
    world.step(0.2);
    EXPECT_EQ(world.sent("ENTER_SIBLING_PLACE").size(), 2);
}

TEST_F(WaitRoomTest, TheSecondChannelIsAskedForWithItsOwnByte)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    room->chessTuongGetTableByChanel(1);
    // The first list request was sent while opening, with channel byte 0, so the second one is
    // waited for and compared.
    ASSERT_TRUE(world.waitSent("LIST_ZONE_TABLE", 2));
    EXPECT_EQ(world.sent("LIST_ZONE_TABLE").value(1), request("LIST_ZONE_TABLE", wire::byte(1) + wire::ascii("xiangqi")));
}

TEST_F(WaitRoomTest, ATablesDataFillsTheJoinPopup)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    world.answer("GET_TABLE_DATA",
                 okReply("GET_TABLE_DATA", tableDataFields("Lobby.xiangqi.0.12",
                                                         {{"vua_co_tuong", 3000000000LL, 3}, {"mot_hai_ba", 5, 4}},
                                                         kTableRules(), 1)));
    room->chessGetTableData(QStringLiteral("12False"));
    ASSERT_TRUE(world.stepUntil([room] { return room->join().shown(); }));
    world.step(0.4);
    const JoinPopupLayout& l = room->layout().join;
    EXPECT_EQ(l.texts[0]->text(), QStringLiteral("Bàn số 12"));
    EXPECT_EQ(l.texts[1]->text(), QStringLiteral("200"));
    // The same rules that AppState keeps as 10 minutes and 60 seconds are worded for the player
    // here, with the 60 seconds turned into 1'.
    EXPECT_EQ(l.texts[2]->text(), QStringLiteral("10'/ván"));
    EXPECT_EQ(l.texts[3]->text(), QStringLiteral("1'/nước"));
    EXPECT_EQ(l.texts[4]->text(), QStringLiteral("0s"));
    EXPECT_EQ(l.texts[5]->text(), QStringLiteral("Liệt tốt 1"));
    EXPECT_FALSE(l.passwordRow->activeSelf());
    EXPECT_TRUE(room->layout().blackPanel->activeSelf());
    const std::vector<engine::Node*> rows = player_rows::rows(l.chessPlayerClone);
    ASSERT_EQ(rows.size(), 2u);
    // Eleven letters are cut to nine and "...", ten stay whole; chips past 2^31 in full.
    EXPECT_EQ(childText(rows[0], "Name"), QStringLiteral("vua_co_tu..."));
    EXPECT_EQ(childText(rows[1], "Name"), QStringLiteral("mot_hai_ba"));
    EXPECT_EQ(childText(rows[0], "Chips"), QStringLiteral("3,000,000,000"));
    room->chessShowPopUpJoinRoom(false);
    // The popup's node is checked after some stepping, so the test does not ask for it to go
    // inactive within the call.
    world.step(0.4);
    EXPECT_FALSE(l.popup->activeSelf());
    EXPECT_FALSE(room->layout().blackPanel->activeSelf());
}

TEST_F(WaitRoomTest, ALockedTableAsksForItsPasswordAndSendsIt)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    world.answer("ENTER_PLACE", okReply("ENTER_PLACE"));
    room->chessGetTableData(QStringLiteral("7True"));
    ASSERT_TRUE(world.stepUntil([room] { return room->join().shown(); }));
    EXPECT_TRUE(room->join().tableLocked());
    EXPECT_TRUE(room->layout().join.passwordRow->activeSelf());
    // chessJoinRoom() takes the password from this field, so it has to be filled first. Its
    // letters go beyond ASCII, which is why the expected bytes use wire::str for it and
    // wire::ascii for the path.
    room->layout().join.passwordField->setText(QStringLiteral("bí mật"));
    room->chessJoinRoom(0);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableChessTuongScene"; }));
    EXPECT_EQ(world.sent("ENTER_PLACE").value(0), request("ENTER_PLACE", wire::ascii("Lobby.xiangqi.0.7")
                                                                            + wire::str(QStringLiteral("bí mật"))
                                                                            + wire::byte(0)));
    EXPECT_EQ(services::AppState::instance().chessRoomPassword, QStringLiteral("bí mật"));
    EXPECT_EQ(services::AppState::instance().requestedClientMode, 0);
}

TEST_F(WaitRoomTest, ARefusedEntryLeavesThePopupOpenAndTheLastTablesFields)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    services::AppState& state = services::AppState::instance();
    // Values of an earlier table are planted so that a write made before the server accepts the
    // entry would show up as a change.
    state.chessPlacePath = QStringLiteral("Lobby.xiangqi.1.99");
    state.chessRoomPassword = QStringLiteral("old");
    state.currentTableId = QStringLiteral("99");
    world.answer("ENTER_PLACE", refusal("ENTER_PLACE", QStringLiteral("Sai mật khẩu bàn.")));
    room->chessGetTableData(QStringLiteral("7True"));
    ASSERT_TRUE(world.stepUntil([room] { return room->join().shown(); }));
    room->layout().join.passwordField->setText(QStringLiteral("sai"));
    room->chessJoinRoom(1);
    // Waiting for the request first matters: entering() could otherwise still be false from before
    // the attempt, and the next wait would end too early.
    ASSERT_TRUE(world.waitSent("ENTER_PLACE"));
    ASSERT_TRUE(world.stepUntil([room] { return !room->entering(); }));
    EXPECT_EQ(world.shownScene(), QStringLiteral("WaitChessScene"));
    EXPECT_TRUE(room->join().shown());
    EXPECT_EQ(state.chessPlacePath, QStringLiteral("Lobby.xiangqi.1.99"));
    EXPECT_EQ(state.chessRoomPassword, QStringLiteral("old"));
    EXPECT_EQ(state.currentTableId, QStringLiteral("99"));
    // The room goes on living after a refusal, so its live table changes must still be listened
    // to.
    EXPECT_TRUE(world.hasLasting("TABLE_IN_ROOM_CHANGED"));
    // The player may try again.
    world.answer("ENTER_PLACE", okReply("ENTER_PLACE"));
    room->layout().join.passwordField->setText(QStringLiteral("dung"));
    room->chessJoinRoom(1);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableChessTuongScene"; }));
    EXPECT_EQ(state.chessRoomPassword, QStringLiteral("dung"));
}

TEST_F(WaitRoomTest, BackToTheLobbyLeavesThePlaceAndTheHandlers)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    // Set to something other than 0, so that the reset to 0 checked below is really seen to
    // happen.
    services::AppState::instance().clientMode = 1;
    room->chessBackLobby();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"Lobby"; }));
    // Its reply is not waited for: the request may still be on its way.
    ASSERT_TRUE(world.waitSent("ENTER_PARENT_PLACE"));
    EXPECT_EQ(world.sent("ENTER_PARENT_PLACE"),
              QList<QByteArray>{request("ENTER_PARENT_PLACE", wire::str(QString()) + wire::byte(0))});
    const services::AppState& state = services::AppState::instance();
    // The lobby is told which screen the player came from, so this names the scene just left and
    // not the one now shown.
    EXPECT_EQ(state.currentScreen, QStringLiteral("WaitChessScene"));
    EXPECT_EQ(state.clientMode, 0);
    EXPECT_EQ(state.requestedClientMode, 0);
    EXPECT_FALSE(world.hasLasting("TABLE_IN_ROOM_CHANGED"));
    EXPECT_FALSE(world.hasLasting("INVITE"));
}

} // namespace
} // namespace games::boards::test
