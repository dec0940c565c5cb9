// Creating a table and quick play: the panel's choices and bet become "CREATE_RULE" byte for
// byte, whose reply seats the creator; "QUICK_PLAY" enters the table the server picked, which the
// table scene then shows as picked. Refusals and bad replies leave the screen as it was.
#include "tests/games/boards/common/chess_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "games/boards/common/wait_room.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// Drives an opened wait room through table creation and quick play, and compares the bytes it
// sends with fields put together here by hand. A test first registers the server's replies, then
// acts on the room, then steps the world until a frame has gone out or another scene is shown.
// What the room decided is read back from the AppState singleton, where the table scene finds the
// picked table. Both ways in share one waiting state, seen through entering(), so a second attempt
// has to wait until the first has been answered.
QByteArray createFields(int betId, const QString& name, const QString& password, int match, int turn, int added,
                        int handicap)
{
    // The 6 is the number of key and value pairs that follow, so it has to change with them.
    // Numbers travel as text: 20 minutes goes out as "20" and no move limit as "-1". Pair order
    // matters too, because the tests compare whole requests byte for byte.
    return wire::byte(betId) + wire::byte(6) + wire::ascii("formattedName") + wire::str(name) + wire::ascii("password")
           + wire::str(password) + wire::ascii("matchDuration") + wire::str(QString::number(match))
           + wire::ascii("turnDuration") + wire::str(QString::number(turn)) + wire::ascii("accDuration")
           + wire::str(QString::number(added)) + wire::ascii("blockSoftware") + wire::str(QString::number(handicap));
}

// Builds the fields of a quick play reply: path, table name, rule count, the rules, one more byte
// and the bet id. The count is taken from the list, so an empty list gives a well-formed reply
// without rules, which the bad picks use to get only one thing wrong.
QByteArray quickFields(const QByteArray& path, const std::vector<std::pair<QByteArray, QString>>& rules, int betId)
{
    QByteArray f = wire::ascii(path) + wire::str(QStringLiteral("Bàn nhanh")) + wire::byte(int(rules.size()));
    for (const auto& [key, value] : rules)
        f += wire::ascii(key) + wire::str(value);
    return f + wire::byte(0) + wire::byte(betId);
}

class CreateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.connect()); }
    ChessControll* open(const char* gameKey = "xiangqi")
    {
        return world.openWaitRoom(QString::fromLatin1(gameKey));
    }
    ChessWorld world;
};

TEST_F(CreateTest, ThePanelsChoicesAndBetGoOutAndTheCreatorIsSeatedAtTheNewTable)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    // Registered before the room is switched, because the switch asks for the new room's tables.
    world.answer("LIST_ZONE_TABLE", okReply("LIST_ZONE_TABLE", tablesFields({})));
    room->chessTuongChoseRadio(2);
    // The count of 2 covers the list asked for on opening and the one for room 2.
    ASSERT_TRUE(world.waitSent("LIST_ZONE_TABLE", 2));
    world.step(0.1);
    room->chessShowPopUpCreateTable(true);
    world.step(0.4);
    const CreatePopupLayout& l = room->layout().create;
    EXPECT_TRUE(l.popup->activeSelf());
    EXPECT_TRUE(l.handicapRows[0]->activeSelf());
    l.fields[0]->setText(QStringLiteral("Bàn của tôi"));
    l.fields[1]->setText(QStringLiteral("mk"));
    // Steps count from the default of 5 minutes, as the refusal test below shows: three steps pass
    // 10 and 15 and end at 20.
    room->create().stepChooser(0, 3);  // 20 minutes
    room->create().stepChooser(1, -1); // no move limit
    room->create().stepChooser(2, 2);
    room->create().stepChooser(3, 1);
    EXPECT_EQ(l.choosers[1].value->text(), QStringLiteral("Không giới hạn"));
    room->chessCheckValueBetCreateTable(3);
    // Bet ids run on across the rooms, four to each: room 2, option 3 gives 2 * 4 + 3 = 11. The
    // same sum gives 3 for option 3 of room 0.
    EXPECT_EQ(room->create().newBetId(), 11);
    EXPECT_TRUE(l.betMarks[3]->activeSelf());
    EXPECT_FALSE(l.betMarks[1]->activeSelf());
    // The reply holds nothing but the table's number as text. The rest of the path comes from the
    // client's own game and room, giving "Lobby.xiangqi.2.321".
    world.answer("CREATE_RULE", okReply("CREATE_RULE", wire::ascii("321")));
    room->chessCreateTable();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableChessTuongScene"; }));
    // Comparing the whole list also proves that the request went out exactly once.
    EXPECT_EQ(world.sent("CREATE_RULE"),
              QList<QByteArray>{request("CREATE_RULE", createFields(11, QStringLiteral("Bàn của tôi"), QStringLiteral("mk"),
                                                                    20, -1, 2, 1))});
    // The server seats the creator: no entry request follows.
    EXPECT_TRUE(world.sent("ENTER_PLACE").isEmpty());
    const services::AppState& state = services::AppState::instance();
    EXPECT_EQ(state.chessPlacePath, QStringLiteral("Lobby.xiangqi.2.321"));
    EXPECT_EQ(state.currentTableId, QStringLiteral("321"));
    EXPECT_EQ(state.currentZoneId, 2);
    // The state keeps the amount behind the bet id as plain text, not the id 11 itself.
    EXPECT_EQ(state.currentTableBet, QStringLiteral("100000"));
    EXPECT_EQ(state.chessRoomPassword, QStringLiteral("mk"));
    EXPECT_EQ(state.chessGameMinutes, 20);
    EXPECT_EQ(state.chessMoveSeconds, -1);
    EXPECT_EQ(state.requestedClientMode, 1);
}

TEST_F(CreateTest, TheFirstRoomsLastOptionIsBetIdThreeAndRoomOnesDefaultIsFive)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->create().newBetId(), 1);
    room->chessCheckValueBetCreateTable(3);
    EXPECT_EQ(room->create().newBetId(), 3);
    // Options run from 0 to 3. One past either end is ignored, so the bet stays at id 3.
    room->chessCheckValueBetCreateTable(4);
    room->chessCheckValueBetCreateTable(-1);
    EXPECT_EQ(room->create().newBetId(), 3);
    room->chessTuongChoseRadio(1);
    // The panel takes over the new room's bets some steps after the switch, hence the wait. Id 5
    // is room 1's option 1: 1 * 4 + 1.
    ASSERT_TRUE(world.stepUntil([room] { return room->create().newBetId() == 5; }));
    EXPECT_EQ(room->layout().create.betLabels[3]->text(), QStringLiteral("5000"));
}

TEST_F(CreateTest, AChooserIndexOutsideItsListKeepsTheEarlierChoice)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    world.answer("CREATE_RULE", refusal("CREATE_RULE", QStringLiteral("Không đủ Gold")));
    room->create().setChooserIndex(0, 6); // 5 minutes once more
    room->create().setChooserIndex(1, 3);
    room->chessCreateTable();
    ASSERT_TRUE(world.waitSent("CREATE_RULE"));
    // The second attempt would be dropped while the first is still waiting, so the refusal must be
    // handled first.
    ASSERT_TRUE(world.stepUntil([room] { return !room->entering(); }));
    room->create().setChooserIndex(0, 7); // 10 minutes
    room->create().setChooserIndex(1, 9); // none: 180 s stays
    room->chessCreateTable();
    ASSERT_TRUE(world.waitSent("CREATE_RULE", 2));
    const QString none;
    EXPECT_EQ(world.sent("CREATE_RULE").value(0), request("CREATE_RULE", createFields(1, none, none, 5, 180, 0, 0)));
    // Only the match time differs from the first request: 10 replaces 5, while the turn time keeps
    // 180 because index 9 was turned down.
    EXPECT_EQ(world.sent("CREATE_RULE").value(1), request("CREATE_RULE", createFields(1, none, none, 10, 180, 0, 0)));
    // Refused, the screen stays.
    ASSERT_TRUE(world.stepUntil([room] { return !room->entering(); }));
    EXPECT_EQ(world.shownScene(), QStringLiteral("WaitChessScene"));
}

TEST_F(CreateTest, TheGamesWithoutAHandicapHideItsChoices)
{
    // Both games run in one world, one room opened after the other, so the game's name is added to
    // each message to tell which failed.
    for (const char* game : {"chess", "mystery_xiangqi"}) {
        ChessControll* room = open(game);
        ASSERT_TRUE(room) << game;
        EXPECT_FALSE(room->layout().create.handicapRows[0]->activeSelf()) << game;
        EXPECT_FALSE(room->layout().create.handicapRows[1]->activeSelf()) << game;
    }
}

TEST_F(CreateTest, QuickPlayEntersThePickedTableWhichOpensAsPicked)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    // Bet id 6 is option 2 of room 1, which agrees with the room in the path and gives the amount
    // 3000 expected below.
    world.answer("QUICK_PLAY", okReply("QUICK_PLAY", quickFields("Lobby.xiangqi.1.55",
                                                                 {{"password", QStringLiteral("pw")},
                                                                  {"matchDuration", QStringLiteral("30")},
                                                                  {"turnDuration", QStringLiteral("-1")}},
                                                                 6)));
    world.answer("ENTER_PLACE", okReply("ENTER_PLACE"));
    room->chessQuickPlay();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableChessTuongScene"; }));
    EXPECT_EQ(world.sent("QUICK_PLAY"), QList<QByteArray>{request("QUICK_PLAY")});
    // The password in the entry request comes from the picked table's rules, since the player
    // never typed one.
    EXPECT_EQ(world.sent("ENTER_PLACE"),
              QList<QByteArray>{request("ENTER_PLACE", wire::ascii("Lobby.xiangqi.1.55") + wire::str("pw") + wire::byte(1))});
    const services::AppState& state = services::AppState::instance();
    EXPECT_EQ(state.chessPlacePath, QStringLiteral("Lobby.xiangqi.1.55"));
    // Table number and room are both taken from the path: "Lobby.xiangqi.1.55" splits into room 1
    // and table 55.
    EXPECT_EQ(state.currentTableId, QStringLiteral("55"));
    EXPECT_EQ(state.currentZoneId, 1);
    EXPECT_EQ(state.currentTableBet, QStringLiteral("3000"));
    EXPECT_EQ(state.chessRoomPassword, QStringLiteral("pw"));
    EXPECT_EQ(state.chessGameMinutes, 30);
    EXPECT_EQ(state.chessMoveSeconds, -1);
    // The table opens on what the server picked: it asks for that table's data.
    ASSERT_TRUE(world.waitSent("GET_TABLE_DATA"));
    EXPECT_EQ(world.sent("GET_TABLE_DATA").value(0), request("GET_TABLE_DATA", wire::ascii("Lobby.xiangqi.1.55")));
}

// One unusable quick play reply. The name becomes part of the test's name, and the reply is pushed
// as it stands.
struct BadPick {
    const char* name;
    QByteArray reply;
};

class QuickPlayBadPick : public CreateTest, public ::testing::WithParamInterface<BadPick> {};

TEST_P(QuickPlayBadPick, EntersNothing)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    world.answer("QUICK_PLAY", GetParam().reply);
    room->chessQuickPlay();
    ASSERT_TRUE(world.waitSent("QUICK_PLAY"));
    // Once entering() is false the reply has been dealt with. The extra step after it gives a
    // wrongly sent entry request time to appear before its absence is checked.
    ASSERT_TRUE(world.stepUntil([room] { return !room->entering(); }));
    world.step(0.2);
    EXPECT_TRUE(world.sent("ENTER_PLACE").isEmpty());
    EXPECT_EQ(world.shownScene(), QStringLiteral("WaitChessScene"));
    // Another try goes out.
    room->chessQuickPlay();
    EXPECT_TRUE(world.waitSent("QUICK_PLAY", 2));
}

// Apart from the refusal, each reply is a success with one flaw: a path of another game, room 7,
// bet id 30 when the largest used here is 11, or an end right after the path.
INSTANTIATE_TEST_SUITE_P(
    Replies, QuickPlayBadPick,
    ::testing::Values(BadPick{"refused", refusal("QUICK_PLAY", QStringLiteral("Hết bàn"))},
                      BadPick{"another game", okReply("QUICK_PLAY", quickFields("Lobby.chess.1.55", {}, 6))},
                      BadPick{"no room", okReply("QUICK_PLAY", quickFields("Lobby.xiangqi.7.55", {}, 6))},
                      BadPick{"no bet", okReply("QUICK_PLAY", quickFields("Lobby.xiangqi.1.55", {}, 30))},
                      BadPick{"cut short", okReply("QUICK_PLAY", wire::ascii("Lobby.xiangqi.1.55"))}),
    [](const ::testing::TestParamInfo<BadPick>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "another
        // game" becomes "another_game".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(CreateTest, OneEntryWaitsAtATime)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    // Unanswered, the quick play holds every other way in.
    room->chessQuickPlay();
    room->chessCreateTable();
    room->chessQuickPlay();
    // No reply is registered for the quick play, so the room keeps waiting for the rest of the
    // test.
    ASSERT_TRUE(world.waitSent("QUICK_PLAY"));
    world.step(0.3);
    EXPECT_EQ(world.sent("QUICK_PLAY").size(), 1);
    EXPECT_TRUE(world.sent("CREATE_RULE").isEmpty());
    // Still waiting at the end, which shows that the later calls were held back by the pending
    // entry and not by a finished one.
    EXPECT_TRUE(room->entering());
}

} // namespace
} // namespace games::boards::test
