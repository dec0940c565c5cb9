// The table frame's shared rules at both poker tables: the ways of leaving round a match's end,
// the mark flag of the betting actions, and the mode of another seat's profile.
#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "engine/node.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "tests/support/table_frame_checks.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace games::cards::xito_poker::test {
namespace {

namespace dx = demo::xitopoker;

// Runs the shared table checks of testsupport against Xì tố and Poker in turn, so a rule that
// holds at one table only fails under the name SCOPED_TRACE gives. The tests loop over kTwins,
// open a PokerWorld for the twin with a full state built from seated() and, for a running match, a
// board, then hand the checker a callback that drives the controller. The checker owns the
// expectations; the code here supplies the table, the frames and the action to press.
struct TwinCase {
    const char* name;
    Twin twin;
    dx::Variant variant;
};
const TwinCase kTwins[] = {
    {"Xì tố", Twin::XiTo, dx::Variant::XiTo},
    {"Poker", Twin::Poker, dx::Variant::Poker},
};

// "me" at slot 0 and "an" at slot 1, both dealt in.
dx::BoardBlock dealt()
{
    // A board seat reads slot, cards, available stack, stake, and the part of the stake already
    // gathered. Stake and gathered are both 100 here, so no bet lies in front of either seat.
    dx::BoardBlock board;
    board.first = 100;
    board.seats = {{0, {5, 18}, 9000, 100, 100}, {1, {52, 40}, 9000, 100, 100}};
    return board;
}

std::vector<SeatEntry> seated(bool ownerMe = false)
{
    // The two owner flags are opposites, so the table has exactly one owner whichever way ownerMe
    // is set.
    return {player(0, kMe, 100000, ownerMe), player(1, "an", 100000, !ownerMe)};
}

testsupport::TableInMatch inMatch(Twin twin)
{
    // The raw table pointer and the lambda that captures it stay valid only while t.world lives.
    // Moving the unique_ptr hands over ownership without moving the PokerWorld itself, so a
    // pointer taken before the move still holds.
    testsupport::TableInMatch t;
    auto world = std::make_unique<PokerWorld>(twin);
    XiToPokerController* table = world->open(world->fullState(0, true, seated(), -1, kWaitTurn, dealt()));
    t.world = std::move(world);
    t.table = table;
    t.leaveIconTurned = [table] { return table->widgets().leaveIcon->scale().x() < 0; };
    return t;
}

TEST(PokerFrame, ALeaveGoesOutAtTheMatchsEndOrAtOnceBetweenMatchesAtBothTables)
{
    for (const TwinCase& c : kTwins) {
        SCOPED_TRACE(c.name);
        testsupport::checkLeaving({.open = [twin = c.twin] { return inMatch(twin); },
                                   .gameOver = dx::gameOverFrame({{0, 1, 100}, {1, 0, -100}}),
                                   .startMatch = dx::startMatchFrame(c.variant, dealt())});
    }
}

TEST(PokerFrame, TheBettingActionsLeaveTheSilenceWatchdogAloneAtBothTables)
{
    for (const TwinCase& c : kTwins) {
        SCOPED_TRACE(c.name);
        PokerWorld world(c.twin);
        // A stack of 10,000 over the highest stake of 2,000 at a bet of 1,000: raises to make.
        dx::BoardBlock board;
        board.first = 1000;
        board.seats = {{0, {5, 18}, 10000, 1000, 1000}, {1, {52, 7}, 800, 2000, 1000}};
        XiToPokerController* table =
            world.open(world.fullState(0, true, seated(), 0, kCallTurn, board), QStringLiteral("1000"));
        ASSERT_NE(table, nullptr);
        for (const char* command : {"FOLD", "CALL", "CHECK", "RAISE", "OPEN"}) {
            const quint16 code = PokerWorld::codeOf(command);
            // An action holds back the next one until its reply comes, so all five commands get a
            // success reply before the first is pressed.
            world.server().on(code, testsupport::replyWith(testsupport::successReply(code)));
        }
        const struct {
            const char* action;
            const char* command;
        } actions[] = {{"fold", "FOLD"}, {"call", "CALL"}, {"check", "CHECK"}, {"open", "OPEN"}, {"raise", "RAISE"}};
        for (const auto& a : actions) {
            testsupport::checkActionMark(world, a.command, false, [&] {
                // The raise takes its amount from the panel, so the panel is opened first. The
                // string_view makes this a comparison of text; two const char pointers would
                // compare addresses.
                if (a.command == std::string_view("RAISE"))
                    table->showToPanel(true);
                table->stateBtnAct(QString::fromLatin1(a.action));
            });
        }
    }
}

TEST(PokerFrame, AnotherSeatsProfileOffersNoKickEvenToTheOwnerAtBothTables)
{
    for (const TwinCase& c : kTwins) {
        SCOPED_TRACE(c.name);
        PokerWorld world(c.twin);
        // seated(true) makes the player the owner and no match is running, the state in which a
        // kick would be likeliest to be offered.
        XiToPokerController* table = world.open(world.fullState(0, false, seated(true), -1, 0));
        ASSERT_NE(table, nullptr);
        testsupport::checkProfileMode(world, [&] { table->showPlayerInfo(1); }, false);
    }
}

} // namespace
} // namespace games::cards::xito_poker::test
