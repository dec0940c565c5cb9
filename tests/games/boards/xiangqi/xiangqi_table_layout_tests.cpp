// The xiangqi table's screens through the layout check: before the start, in the middle of a
// match with a piece's hints up, the check banner, the result popup, and seat 1's turned view.
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/xiangqi_board.h"
#include "tests/games/boards/xiangqi/xiangqi_screen_rules.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// Each test starts with its own world and a null table. open() sets the table, so it must run
// before midMatch() and before anything that reads the table's layout.
class XiangqiScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no screen is checked without
        // a connection.
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
    }
    void open(int mySeat)
    {
        // The two rows sit at opposite extremes: a long name with 3,000,000,000 chips, beyond a
        // signed 32-bit integer, beside a balance of 5. mySeat decides which row is the logged-in
        // player's.
        const std::vector<TablePlayer> players{{0, "nguyenvanthanh", 3000000000LL, true, mySeat == 0, 12},
                                               {1, "be_na_dang_yeu", 5, false, mySeat == 1, 1}};
        table = world.openXiangqi(1, snapshotFields(mySeat, false, players));
        ASSERT_TRUE(table);
        ASSERT_TRUE(world.stepUntil([&] { return table->seats().bothTaken(); }));
        // Both shortcuts are switched on here, so they are part of the screen in all the tests of
        // this fixture.
        world.shell().loadingGojList[entry::ChatBox::kShortcutSlot]->setActive(true);
        world.shell().loadingGojList[entry::SettingsEntry::VipButton]->setActive(true);
        // The seat notice has gone.
        world.step(1.2);
    }
    // The round trip after the frame gives the client time to take it in before the next one is
    // pushed. The ASSERT macros return from the function they stand in, which is why these helpers
    // return void.
    void push(const char* command, const QByteArray& fields)
    {
        world.pushFields(command, fields);
        ASSERT_TRUE(world.roundTrip());
    }
    void midMatch()
    {
        push("START_MATCH", startFields());
        push("SET_TURN", wire::byte(0) + wire::int16(60) + wire::int16(598));
        // With nine squares to a row, 19 is row 2, column 1, where the opening has origin 41. It
        // goes to column 4 of that row, and the next frame does the same for its mirror image,
        // origin -41, from 64 to 67.
        push("MOVE", moveFields(19, 22));
        push("MOVE", moveFields(64, 67));
        world.step(0.8);
    }

    XiangqiWorld world;
    ChessTable* table = nullptr;
};

TEST_F(XiangqiScreens, BeforeTheStart)
{
    open(0);
    ASSERT_TRUE(table->layout().start->node()->activeSelf());
    EXPECT_TABLE_CLEAN(world, "xiangqi_before_start");
}

TEST_F(XiangqiScreens, MidMatchWithHints)
{
    open(0);
    midMatch();
    // Square 22 is occupied only because midMatch's first move ended there. Change that move and
    // this click must change with it.
    XiangqiWorld::board()->clickPiece(22);
    // Without this guard the layout check could pass on a board that shows no hints at all.
    ASSERT_FALSE(XiangqiWorld::board()->hints().empty());
    EXPECT_TABLE_CLEAN(world, "xiangqi_mid_match_hints");
}

TEST_F(XiangqiScreens, TheCheckBanner)
{
    open(0);
    midMatch();
    // Square 4 still holds origin 8, seat 0's general, since neither move of midMatch touches it.
    // That is why the banner is expected at seat 0.
    push("HIGHLIGHT", wire::byte(4));
    world.step(0.3);
    ASSERT_TRUE(table->layout().seats[0].checkBanner->activeSelf());
    EXPECT_TABLE_CLEAN(world, "xiangqi_check");
}

TEST_F(XiangqiScreens, TheResultPopup)
{
    open(0);
    midMatch();
    push("GAMEOVER", gameOverFields({{0, 3000000000LL}, {1, -3000000000LL}}));
    world.step(1.5);
    ASSERT_TRUE(table->layout().result.popup->activeSelf());
    EXPECT_TABLE_CLEAN(world, "xiangqi_result");
}

TEST_F(XiangqiScreens, SeatOneTurned)
{
    open(1);
    midMatch();
    ASSERT_TRUE(table->seats().turned());
    EXPECT_TABLE_CLEAN(world, "xiangqi_seat_one");
}

} // namespace
} // namespace games::boards::test

namespace games::boards::test {
namespace {

TEST_F(XiangqiScreens, ThePlayerPopup)
{
    open(0);
    // The reply is written field by field in the same order as profileFields in the popup tests,
    // so a change to the wire format has to be made in both places.
    QByteArray f = wire::ascii("u") + wire::str(QString()) + wire::ascii("") + wire::byte(0);
    f += wire::ascii("Ha Noi") + wire::str(QStringLiteral("Kết bạn với mình nha!!!"));
    f += wire::int64(1) + wire::int64(2) + wire::ascii("") + wire::ascii("") + wire::ascii("") + wire::ascii("0912345678");
    f += wire::byte(0) + wire::ascii("") + wire::str(QString()) + wire::ascii("") + wire::str(QString()) + wire::int64(0);
    f += wire::byte(0) + wire::byte(0);
    // The count goes ahead of its rows and must equal the number of games in the loop below.
    f += wire::byte(3);
    for (const char* game : {"xiangqi", "mystery_xiangqi", "chess"})
        f += wire::ascii(game) + wire::str(QString()) + wire::str(QString()) + wire::int32(1234) + wire::int32(56)
             + wire::int32(789) + wire::int16(5) + wire::int64(99999) + wire::int64(1500) + wire::int64(2000);
    // First the friend flag, then the number of achievements, which must match the loop's bound of
    // 6.
    f += wire::byte(1) + wire::byte(6);
    for (int i = 0; i < 6; ++i)
        f += wire::ascii("cup") + wire::str(QStringLiteral("Kỳ thủ")) + wire::str(QStringLiteral("Thắng 100 ván"))
             + wire::int64(i) + wire::int64(0) + wire::ascii("xiangqi");
    world.answer("PLAYER_PROFILE", okReply("PLAYER_PROFILE", f));
    table->layout().seats[1].avatarTap->invoke();
    ASSERT_TRUE(world.waitSent("PLAYER_PROFILE"));
    world.step(0.5);
    EXPECT_TABLE_CLEAN(world, "xiangqi_player_popup");
}

} // namespace
} // namespace games::boards::test
