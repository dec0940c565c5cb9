// The chess table's screens through the layout check: in the middle of a match with a piece's
// hints up, and the promotion choice over the table.
#include "tests/games/boards/chess/chess_world.h"

#include "engine/node.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "games/boards/chess/promotion_popup.h"
#include "games/boards/chess/vua_board.h"
#include "games/boards/chess/vua_scene.h"
#include "games/boards/common/chess_table.h"
#include "tests/support/layout_check.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// Starts from the rules common to the board tables and adds what the chess table alone needs, so a
// change to the common rules reaches these screens too.
testsupport::LayoutRules rules()
{
    testsupport::LayoutRules r = boardTableRules();
    // The promotion choice is modal over the table.
    r.backdrops << QStringLiteral("*/PromotionPopup");
    // The panel lies over the table's own widgets on purpose, and without this entry the check
    // would count that as an overlap.
    r.overlays << QStringLiteral("*/PromotionPopup/Panel");
    return r;
}

// Runs two checks, one on the layout and one for texts that leave their parents; the second lists
// the offenders by joining them into one string. Being a macro, it reports a failure at the test's
// own line, and the do/while makes it a single statement.
#define EXPECT_TABLE_CLEAN(world, name)                                                                    \
    do {                                                                                                   \
        EXPECT_LAYOUT_CLEAN((world).engine(), rules(), (name));                                            \
        EXPECT_EQ(testsupport::textsOutOfTheirParents((world).engine(), rules()).join(u' ').toStdString(), \
                  std::string())                                                                           \
            << (name);                                                                                     \
    } while (false)

class ChessScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("chess"), QStringLiteral("WaitChessScene"));
        world.answerZone();
    }
    // Opens the table with no match running and then starts one with the same pieces, so the
    // screen is reached through the frames of real play. The return type is void because the
    // ASSERT macros need it.
    void open(const std::vector<PieceAt>& pieces)
    {
        // A long name with a balance of ten digits sits opposite a balance of one digit, so the
        // labels are checked near both ends of their width.
        const std::vector<TablePlayer> players{{0, "nguyenvanthanh", 3000000000LL, true, true, 12},
                                               {1, "be_na_dang_yeu", 5, false, false, 1}};
        table = world.openChess(snapshotOf(0, false, players, boardBlock(pieces)));
        ASSERT_TRUE(table);
        ASSERT_TRUE(world.stepUntil([&] { return table->seats().bothTaken(); }));
        // The chat shortcut and the settings button belong to the shell, not to the table; they
        // are switched on so that the check sees them together with it.
        world.shell().loadingGojList[entry::ChatBox::kShortcutSlot]->setActive(true);
        world.shell().loadingGojList[entry::SettingsEntry::VipButton]->setActive(true);
        push("START_MATCH", startOf(boardBlock(pieces)));
        push("SET_TURN", wire::byte(0) + wire::int16(60) + wire::int16(598));
        // The seat notice has gone, the pieces have landed.
        world.step(1.2);
    }
    void push(const char* command, const QByteArray& fields)
    {
        // The round trip lets this frame arrive before the next one is sent, which keeps a series
        // of moves in order.
        world.pushFields(command, fields);
        ASSERT_TRUE(world.roundTrip());
    }

    ChessVuaWorld world;
    ChessTable* table = nullptr;
};

TEST_F(ChessScreens, MidMatchWithHints)
{
    open(kChessOpening());
    // e2-e4, d7-d5 and e4xd5, with squares counted from a1 = 0 along the rows. This puts one taken
    // piece on show and opens the diagonal from d1, so the queen on square 3 has hints; in the
    // opening position she would have none.
    push("MOVE", moveFields(12, 28));
    push("MOVE", moveFields(51, 35));
    push("MOVE", moveFields(28, 35));
    world.step(1.0);
    chess::VuaBoard* board = ChessVuaWorld::board();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->takenCount(false), 1);
    board->clickPiece(3);
    ASSERT_FALSE(board->hints().empty());
    EXPECT_TABLE_CLEAN(world, "chess_mid_match_hints");
}

TEST_F(ChessScreens, ThePromotionChoice)
{
    // The red pawn stands on e7 with e8 empty, so one click on the pawn and one on its hint bring
    // up the choice.
    open({{8, 0}, {52, 52}, {-8, 63}, {-53, 13}});
    chess::VuaBoard* board = ChessVuaWorld::board();
    ASSERT_TRUE(board);
    board->clickPiece(52);
    board->clickHint(60);
    // Gives the popup time to settle, so the layout is not measured while it is still opening.
    world.step(0.5);
    chess::PromotionPopup* popup = chess::promotionPopupOf(*board);
    ASSERT_TRUE(popup && popup->node()->activeSelf());
    EXPECT_TABLE_CLEAN(world, "chess_promotion");
}

} // namespace
} // namespace games::boards::test
