// A whole chess match against the demo's bot at the instant pace, from the wait room's quick
// play, the player's moves made through the board's clicks and the promotion choice; its
// result as the demo's ledger keeps it.
#include "tests/games/boards/chess/chess_world.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/chess/rules/chess_bot.h"
#include "games/boards/chess/vua_board.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/common/wait_room.h"
#include "tools/demo_server/chess/chess_zone.h"
#include "tools/demo_server/chess_table/chess_match.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace games::boards::test {
namespace {

namespace rules = games::boards::chess::rules;

// SetUp() takes the player from login through the wait room's quick play to a running match, so a
// test starts with table, board and mySeat filled in. The later waits depend on the earlier ones,
// and a failed one ends the setup.
class ChessDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rules and the fixture share this world, which lets the test read the very ledger the
        // server side settles on.
        demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Instant});
        demo::addAllRules(world.server(), demoWorld);
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("chess"), QStringLiteral("Lobby"));
        services::AppState::instance().myUserId = demo::kDemoPlayerId;
        world.loadScene(QStringLiteral("WaitChessScene"));
        ChessControll* room = nullptr;
        // The room is looked up again on each pass because the scene is still loading, and quick
        // play waits until the room has listed its tables.
        ASSERT_TRUE(world.stepUntil([&] {
            room = ChessControll::instance();
            return room && !room->tables().items().empty();
        }));
        room->chessQuickPlay();
        // Being on the scene is not enough: both seats must be taken and the player's own seat
        // confirmed before mySlot() is read below.
        ASSERT_TRUE(world.stepUntil([&] {
            table = ChessTable::instance();
            return table && world.shownScene() == u"TableChessVuaScene" && table->seats().bothTaken()
                   && table->way().seat().isSeated;
        }));
        board = ChessVuaWorld::board();
        ASSERT_TRUE(board);
        mySeat = table->seats().mySlot();
        ASSERT_GE(mySeat, 0);
        ASSERT_TRUE(world.stepUntil([&] { return table->layout().start->node()->activeSelf(); }));
        table->layout().start->invoke();
        ASSERT_TRUE(world.stepUntil([&] { return table->matchRunning(); }));
    }
    // Seat 0 plays red and seat 1 black, whichever of them quick play gave.
    rules::Side mine() const { return mySeat == 0 ? rules::Side::Red : rules::Side::Black; }
    // The clock and the board's position each have their own idea of whose turn it is. Both must
    // name the player, with no piece in flight, before a click is made.
    bool myTurn()
    {
        return table->matchRunning() && table->clocks().turnSeat() == mySeat && !board->busy()
               && board->position().toMove() == mine();
    }
    // Balances are kept by player name, so the seat is turned into its name first; -1 stands for a
    // name without a balance.
    qint64 ledger(int seat) const
    {
        return demoWorld->ledger().balanceOf(table->seats().at(seat).name.toUtf8()).value_or(-1);
    }

    ChessVuaWorld world;
    std::shared_ptr<demo::DemoWorld> demoWorld;
    ChessTable* table = nullptr;
    chess::VuaBoard* board = nullptr;
    int mySeat = -1;
};

TEST_F(ChessDemoTest, AWholeMatchWithPromotionsChosenOnThePopup)
{
    const qint64 before = ledger(mySeat);
    int promotions = 0;
    int done = 0;
    // One pass is one move of the player, the opponent's reply falling inside the wait, so the
    // limit is reached later than its count of plies suggests.
    for (int ply = 0; ply < demo::chess_table::kMaxPlies && table->matchRunning(); ++ply) {
        // The opponent's reply can end the match, so the wait accepts that too and the loop leaves
        // before asking for a move.
        ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning() || (myTurn() && board->stepsDone() > done); }))
            << "ply " << ply;
        if (!table->matchRunning())
            break;
        done = board->stepsDone();
        // The seed depends on the ply alone, giving 1, 8, 15 and so on, which keeps the choice of
        // moves repeatable.
        const std::optional<rules::Move> move = rules::botMove(board->position(), std::uint64_t(ply) * 7 + 1);
        ASSERT_TRUE(move);
        board->clickPiece(move->from);
        board->clickHint(move->to);
        if (board->pendingPromotion()) {
            // An under-promotion now and then: the server's face change must follow the choice.
            const rules::Kind kind = promotions % 2 ? rules::Kind::Knight : rules::Kind::Queen;
            // Counted after the kind is picked: the first promotion sees 0 and takes a queen, the
            // second sees 1 and takes a knight.
            ++promotions;
            board->choosePromotion(rules::promotionCode(kind));
            ASSERT_TRUE(world.stepUntil([&] { return board->position().at(move->to).kind == kind; }));
        }
        ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning() || board->stepsDone() > done; }));
    }
    // Tells a finished match from a loop that ran into its limit.
    ASSERT_FALSE(table->matchRunning());
    // This seeded match promotes on the player's side.
    EXPECT_GT(promotions, 0);
    ASSERT_TRUE(world.stepUntil([&] { return table->layout().result.popup->activeSelf(); }));
    world.step(0.5);
    for (int seat : {0, 1})
        EXPECT_EQ(table->layout().seats[std::size_t(seat)].view.balance->text(), Utils::FormatThousands(ledger(seat)));
    // An unchanged balance is taken as a draw and skips the mate check. A higher one means the
    // player won.
    const qint64 after = ledger(mySeat);
    if (after != before) {
        // The loser is mated on the board the table shows.
        rules::Position end = board->position();
        // Mate is judged for the side to move, so the loser is put on move: if red is the player
        // and gained, black is set.
        end.setToMove(after > before ? rules::opposite(mine()) : mine());
        EXPECT_EQ(end.outcome(), rules::Outcome::Checkmated) << end.fen();
    }
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

} // namespace
} // namespace games::boards::test
