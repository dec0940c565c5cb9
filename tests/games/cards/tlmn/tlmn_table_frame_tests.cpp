// The table frame's shared rules at both Tiến lên controllers: the ways of leaving round a
// match's end, the mark flag of the play requests, the mode of another seat's profile, and the
// shell's VIP button clear of the title.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/layout_check.h"
#include "tests/support/table_frame_checks.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <memory>

namespace games::cards::tlmn::test {
namespace {

// "me" at slot 2 owns the table; "binh" at slot 3 sits at seat 1.
const std::vector<Player> kOwned{{0, "an", 120000}, {2, TlmnWorld::kMe, 50000, true}, {3, "binh", 9000}};
// The own hand is listed card by card, the others by their count of 13 alone. The slots are those
// of kOwned, so each player there holds a hand.
const std::vector<BoardLine> kDealt{{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 13}};

// Both controllers start from this one state, so a different result in the tests below comes from
// the controller and not from the setup.
QByteArray inMatch()
{
    return TlmnWorld::fullState(2, true, kOwned, 2, 20, 5, TlmnWorld::kTurnState, kDealt);
}

// A whole frame with its command code, for checks that keep a frame and send it later; pushFields
// takes the command and its fields apart.
QByteArray frameOf(const char* command, const QByteArray& fields)
{
    return testsupport::frameWithCode(TlmnWorld::codeOf(command), fields);
}

// A negative x scale mirrors the icon. A null icon counts as not turned, so a missing one can fail
// only a check that expects the turn.
bool turned(const engine::Node* icon)
{
    return icon && icon->scale().x() < 0;
}

// Moving the unique_ptr into t does not move the world itself, so the table pointer taken before
// stays good. The lambda keeps that raw pointer: call it only while t.world lives and t.table is
// not null.
testsupport::TableInMatch classicInMatch()
{
    testsupport::TableInMatch t;
    auto world = std::make_unique<TlmnWorld>();
    TLMNControler* table = world->open(inMatch());
    t.world = std::move(world);
    t.table = table;
    t.leaveIconTurned = [table] { return turned(table->widgets().leaveIcon); };
    return t;
}

// openTable tells only whether the table opened, so the controller is fetched from its instance,
// and only after a success. The shared widgets lie one level deeper here, under widgets().table.
testsupport::TableInMatch boardInMatch()
{
    testsupport::TableInMatch t;
    auto world = std::make_unique<TlmnWorld>(&TlmnWorld::buildBoard);
    BoardManager* table = world->openTable(inMatch()) ? BoardManager::instance() : nullptr;
    t.world = std::move(world);
    t.table = table;
    t.leaveIconTurned = [table] { return turned(table->widgets().table.leaveIcon); };
    return t;
}

TEST(TlmnFrame, ALeaveGoesOutAtTheMatchsEndOrAtOnceBetweenMatchesAtBothControllers)
{
    // One START_MATCH frame serves both rows, while each row has its own form of the match's end:
    // the board's frame also carries a note, empty here. The amounts are the same in both and add
    // up to zero: 5000 - 3000 - 2000.
    const QByteArray next = frameOf("START_MATCH", TlmnWorld::startMatch(kDealt));
    const struct {
        const char* name;
        testsupport::LeaveCheck check;
    } cases[] = {
        {"TLMNControler",
         {.open = &classicInMatch,
          .gameOver = frameOf("GAMEOVER", TlmnWorld::gameOver({{2, 5000}, {0, -3000}, {3, -2000}})),
          .startMatch = next}},
        {"BoardManager",
         {.open = &boardInMatch,
          .gameOver = demo::frames::gameOverNoteFrame({{2, 0, 5000}, {0, 0, -3000}, {3, 0, -2000}}, QString()),
          .startMatch = next,
          // The board's results stay up until the next match.
          .resultsStay = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::checkLeaving(c.check);
    }
}

// Each controller gets its own block, so the first world is gone before the second is built.
TEST(TlmnFrame, ThePlayRequestsAreTrackedAtBothControllers)
{
    {
        TlmnWorld world;
        TLMNControler* table = world.open(inMatch());
        ASSERT_NE(table, nullptr);
        // Raises the first card so that the fire has something to play. The pass then follows on
        // the same table, with nothing reset between the two.
        table->hand().tap(*table->hand().ctrlAt(0));
        testsupport::checkActionMark(world, "FIRE_CARD", true, [&] { table->stateBtnsAction(QStringLiteral("fire")); });
        testsupport::checkActionMark(world, "PASS_TURN", true, [&] { table->stateBtnsAction(QStringLiteral("pass")); });
    }
    {
        TlmnWorld world(&TlmnWorld::buildBoard);
        ASSERT_TRUE(world.openTable(inMatch()));
        BoardManager* table = BoardManager::instance();
        ASSERT_NE(table, nullptr);
        testsupport::checkActionMark(world, "FIRE_CARD", true, [&] { table->FireCard(); });
        testsupport::checkActionMark(world, "PASS_TURN", true, [&] { table->PassTurn(); });
        testsupport::checkActionMark(world, "SORT_CARD", true, [&] { table->sortCard(); });
    }
}

// The own player owns the table in kOwned, and seat 1 is "binh" (slot 3, one on from slot 2).
// State and seat are equal in both blocks, so the last argument shows the controllers' one
// expected difference.
TEST(TlmnFrame, OnlyTheBoardControllerOffersTheOwnerTheKickFromAProfile)
{
    {
        SCOPED_TRACE("TLMNControler");
        TlmnWorld world;
        TLMNControler* table = world.open(inMatch());
        ASSERT_NE(table, nullptr);
        testsupport::checkProfileMode(world, [&] { table->showPlayerInfo(1); }, false);
    }
    {
        SCOPED_TRACE("BoardManager");
        TlmnWorld world(&TlmnWorld::buildBoard);
        ASSERT_TRUE(world.openTable(inMatch()));
        BoardManager* table = BoardManager::instance();
        ASSERT_NE(table, nullptr);
        testsupport::checkProfileMode(world, [&] { table->showPlayerInfo(1); }, true);
    }
}

TEST(TlmnFrame, TheVipButtonLeavesTheTitleClear)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, false, kFour, -1, 0, 0, 0, {}));
    ASSERT_NE(table, nullptr);
    // As the server switches it on after the login, over every screen.
    world.shell().loadingGojList[entry::SettingsEntry::VipButton]->setActive(true);
    world.step(0.3);
    // The title has to be there in full before the layout is checked: an empty or shorter one
    // could stay clear of the button by itself.
    ASSERT_EQ(table->widgets().title->text(), QStringLiteral("TLMN - 5,000 GOLD"));
    EXPECT_LAYOUT_CLEAN(world.engine(), testsupport::tableRules(), "tlmn_vip_button");
}

} // namespace
} // namespace games::cards::tlmn::test

