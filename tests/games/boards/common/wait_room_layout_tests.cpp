// The chess rooms' screens through the layout check, the shell's floating buttons up as after a
// login: the wait room with its rooms and a full page of tables, the join popup of a locked
// table with its password row, the create panel with and without the handicap, an invitation,
// and the stand-in table with its leave popup and invitation list.
#include "tests/games/boards/common/chess_world.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "games/boards/common/stand_in_table.h"
#include "games/boards/common/wait_room.h"
#include "tests/support/layout_check.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// Fifteen tables of room 0 with every look an item has: one or two seats, locked or not, and
// bets up to the room's largest.
std::vector<ListedTable> fullPage()
{
    std::vector<ListedTable> tables;
    for (int i = 0; i < 15; ++i)
        tables.push_back({101 + i * 111 % 9000, i % 4, 1 + i % 2, i % 3 == 0});
    return tables;
}

testsupport::LayoutRules rules()
{
    testsupport::LayoutRules r = testsupport::screenRules();
    // The top bar is what its buttons and texts lie on, the VIP button of the shell among them.
    r.backdrops << QStringLiteral("WaitChessScene/TopBar");
    // A popup opens over the screen it belongs to.
    r.overlays << QStringLiteral("WaitChessScene/JoinPopup") << QStringLiteral("WaitChessScene/CreatePopup")
               << QStringLiteral("WaitChessScene/InvitedPopup") << QStringLiteral("*/LeavePopup")
               << QStringLiteral("*/InvitePopup");
    return r;
}

// The layout check, and every text inside the item, row or button it lies on.
#define EXPECT_SCREEN_CLEAN(world, name)                                                                     \
    do {                                                                                                   \
        EXPECT_LAYOUT_CLEAN((world).engine(), rules(), (name));                                            \
        EXPECT_EQ(testsupport::textsOutOfTheirParents((world).engine(), rules()).join(u' ').toStdString(), \
                  std::string())                                                                           \
            << (name);                                                                                     \
    } while (false)

class WaitRoomScreens : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.connect()); }

    ChessControll* open(const char* gameKey = "xiangqi")
    {
        world.displayName = QStringLiteral("Nguyễn Văn Thành");
        ChessControll* room = world.openWaitRoom(QString::fromLatin1(gameKey), QStringLiteral("Lobby"), 0, fullPage());
        floating();
        return room;
    }
    // As the login and the VIP reply leave them.
    void floating()
    {
        world.shell().loadingGojList[entry::ChatBox::kShortcutSlot]->setActive(true);
        world.shell().loadingGojList[entry::SettingsEntry::VipButton]->setActive(true);
        world.step(0.1);
    }
    void answerTable(int players)
    {
        std::vector<SeatedPlayer> seated{{"nguyenvanthanh", 3000000000LL, 2}, {"be_na", 5, 9}};
        seated.resize(std::size_t(players));
        world.answer("GET_TABLE_DATA",
                     okReply("GET_TABLE_DATA", tableDataFields("Lobby.xiangqi.0.101", seated, kTableRules(), 3)));
    }

    ChessWorld world;
};

TEST_F(WaitRoomScreens, TheRoomsAndAPageOfTables)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    ASSERT_EQ(room->tables().items().size(), 15u);
    EXPECT_SCREEN_CLEAN(world, "chess_wait_room");
}

TEST_F(WaitRoomScreens, TheJoinPopupOfALockedTable)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    answerTable(2);
    room->chessGetTableData(QStringLiteral("101True"));
    ASSERT_TRUE(world.stepUntil([room] { return room->join().shown(); }));
    world.step(0.4);
    EXPECT_TRUE(room->layout().join.passwordRow->activeSelf());
    EXPECT_SCREEN_CLEAN(world, "chess_join_locked");
}

TEST_F(WaitRoomScreens, TheCreatePanel)
{
    for (const char* game : {"xiangqi", "chess"}) {
        ChessControll* room = open(game);
        ASSERT_TRUE(room) << game;
        room->chessShowPopUpCreateTable(true);
        world.step(0.4);
        room->create().stepChooser(1, -1);
        room->create().stepChooser(3, 3);
        EXPECT_SCREEN_CLEAN(world, (std::string("chess_create_") + game).c_str());
    }
}

TEST_F(WaitRoomScreens, AnInvitation)
{
    ChessControll* room = open();
    ASSERT_TRUE(room);
    answerTable(2);
    world.pushFields("INVITE", wire::ascii("nguyenvanthanh") + wire::byte(0) + wire::int16(101) + wire::str(QString())
                                   + wire::byte(0) + wire::byte(3));
    ASSERT_TRUE(world.stepUntil([room] { return room->invited().shown(); }));
    world.step(0.4);
    EXPECT_SCREEN_CLEAN(world, "chess_invitation");
}

class StandInScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
        QByteArray players = wire::int16(6);
        for (int i = 0; i < 6; ++i)
            players += wire::int64(i) + wire::ascii("nguoichoi_so_" + QByteArray::number(i)) + wire::byte(1)
                       + wire::int64(1234567890123LL) + wire::int64(0) + wire::int64(0) + wire::int16(0)
                       + wire::ascii("") + wire::int16(i);
        world.answer("LIST_ZONE_PLAYER", okReply("LIST_ZONE_PLAYER", players));
        table = world.openTable(QStringLiteral("TableChessVuaScene"), 1);
        ASSERT_TRUE(table);
        world.shell().loadingGojList[entry::ChatBox::kShortcutSlot]->setActive(true);
        world.shell().loadingGojList[entry::SettingsEntry::VipButton]->setActive(true);
        world.step(0.1);
    }
    ChessWorld world;
    ChessStandInTable* table = nullptr;
};

TEST_F(StandInScreens, SeatedWithItsNotice)
{
    EXPECT_SCREEN_CLEAN(world, "chess_stand_in_seated");
}

TEST_F(StandInScreens, TheLeavePopup)
{
    table->way().seat() = {.isSeated = true, .matchRunning = true};
    table->way().chessBackToWaitRoom(true);
    world.step(0.4);
    EXPECT_SCREEN_CLEAN(world, "chess_stand_in_leave");
}

TEST_F(StandInScreens, TheInvitationList)
{
    table->invites().chessOpenInvitePopup(true);
    world.step(0.35);
    ASSERT_TRUE(world.waitSent("LIST_ZONE_PLAYER"));
    world.step(0.3);
    EXPECT_SCREEN_CLEAN(world, "chess_stand_in_invites");
}

} // namespace
} // namespace games::boards::test
