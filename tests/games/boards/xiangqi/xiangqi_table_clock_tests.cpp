// The chess table's clocks and match end on the xiangqi table: the turn's clock and move timer,
// a clock run down to 0:00, a new match's clocks, and the result with its money count.
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_table.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace games::boards::test {
namespace {

// The balances are the base of the sums checked below: a win of 1,500 takes seat 0 from 150,000 to
// 151,500 and seat 1 from 90,000 to 88,500.
const std::vector<TablePlayer> kPlayers{{0, "toi", 150000, true, true}, {1, "ban_co", 90000}};
const QColor kAmber{255, 190, 19};

// The fields of SET_TURN in wire order: the seat as one byte, then the move's length and the time
// left on the seat's clock as 16-bit numbers. Both times are in seconds, so turn(1, 60, 600) gives
// seat 1 a one-minute move and a clock of 10:00.
QByteArray turn(int seat, int moveLength, int remaining)
{
    return wire::byte(seat) + wire::int16(moveLength) + wire::int16(remaining);
}

// Each test starts from an open table with the player in seat 0 and an opponent in seat 1, no
// match running yet. From there a test pushes server frames, moves the world's time on by hand and
// reads the widgets, so the order of pushes and steps decides what each check sees.
class XiangqiClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
        // The pointer is only borrowed: the scene holds the table, and a test that left the scene
        // could not go on using it.
        table = world.openXiangqi(1, snapshotFields(0, false, kPlayers));
        ASSERT_TRUE(table);
        ASSERT_TRUE(world.stepUntil([&] { return table->seats().bothTaken(); }));
        // The seat the table asks for as it opens is granted before anything else comes.
        ASSERT_TRUE(world.waitSent("SET_CLIENT_MODE"));
        ASSERT_TRUE(world.roundTrip());
    }
    QString clock(int seat) const { return table->layout().seats[std::size_t(seat)].clock->text(); }
    engine::Image* ring(int seat) const { return table->layout().seats[std::size_t(seat)].view.ring.get(); }
    // The round trip after the frame gives the table the chance to handle it, so the checks that
    // follow need no wait of their own.
    void push(const char* command, const QByteArray& fields)
    {
        world.pushFields(command, fields);
        ASSERT_TRUE(world.roundTrip());
    }

    XiangqiWorld world;
    ChessTable* table = nullptr;
};

TEST_F(XiangqiClockTest, TheSeatOnTurnCountsDownWithItsMoveTimer)
{
    push("START_MATCH", startFields());
    push("SET_TURN", turn(1, 60, 600));
    ASSERT_TRUE(world.stepUntil([&] { return table->clocks().turnSeat() == 1; }));
    EXPECT_EQ(clock(1), QStringLiteral("10:00"));
    EXPECT_EQ(table->layout().seats[1].clock->color(), kAmber);
    EXPECT_EQ(table->layout().seats[0].clock->color(), QColor(Qt::white));
    EXPECT_TRUE(ring(1)->node()->activeSelf());
    EXPECT_FALSE(ring(0)->node()->activeSelf());
    // One second off both: 600 - 1 = 599 reads 9:59, and the ring has 59 of its 60 seconds left,
    // about 0.983.
    world.step(1.0);
    EXPECT_EQ(clock(1), QStringLiteral("9:59"));
    EXPECT_NEAR(ring(1)->fillAmount(), 59.0 / 60, 0.01);
    // The full 60 seconds of the move are now used up, so the ring is empty while the clock itself
    // still has about nine minutes.
    world.step(59.0);
    EXPECT_NEAR(ring(1)->fillAmount(), 0.0, 0.01);
}

TEST_F(XiangqiClockTest, ASeatGrantedDuringAMatchShowsNoSeatButton)
{
    // An empty handler leaves the next seat request unanswered, so the test can send the answer
    // itself after the match has started.
    world.server().on(XiangqiWorld::codeOf("SET_CLIENT_MODE"), [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    const ChessTableLayout& l = table->layout();
    table->way().chessChangeClientMode(1);
    // The count is two because opening the table in SetUp has already sent one such request.
    ASSERT_TRUE(world.waitSent("SET_CLIENT_MODE", 2));
    push("START_MATCH", startFields());
    // The answer to the seat request comes after the match has started.
    world.server().push(okReply("SET_CLIENT_MODE"));
    ASSERT_TRUE(world.roundTrip());
    EXPECT_FALSE(l.sit->node()->activeSelf());
    EXPECT_FALSE(l.stand->node()->activeSelf());
}

TEST_F(XiangqiClockTest, ATurnForNoSeatChangesNothing)
{
    // A valid turn first, so there is a known seat and a known time to compare with. Had one of
    // the next two been taken, a clock would read 1:40 or the turn would have moved.
    push("SET_TURN", turn(0, 60, 300));
    push("SET_TURN", turn(-2, 60, 100));
    push("SET_TURN", turn(4, 60, 100));
    EXPECT_EQ(table->clocks().turnSeat(), 0);
    EXPECT_EQ(clock(0), QStringLiteral("5:00"));
}

TEST_F(XiangqiClockTest, AClockStopsAtZeroAndItsTimerHides)
{
    // The clock has 2 seconds while the move has 60, so after 2.5 seconds the ring can hide only
    // because the clock ran out, not because the move did.
    push("SET_TURN", turn(0, 60, 2));
    world.step(2.5);
    EXPECT_EQ(clock(0), QStringLiteral("0:00"));
    EXPECT_FALSE(table->clocks().running());
    EXPECT_FALSE(ring(0)->node()->activeSelf());
    // More time after the stop must neither take the clock below zero nor start it again.
    world.step(3.0);
    EXPECT_EQ(clock(0), QStringLiteral("0:00"));
}

TEST_F(XiangqiClockTest, AMoveWithoutALengthKeepsItsTimerFull)
{
    // A length of 0 gives no fraction to show, as nothing can be divided by it, so the ring has to
    // stay at exactly 1.0. The clock still runs: 100 - 1.5 = 98.5 seconds reads 1:39, a part of a
    // second being rounded up.
    push("SET_TURN", turn(0, 0, 100));
    world.step(1.5);
    EXPECT_EQ(ring(0)->fillAmount(), 1.0);
    EXPECT_EQ(clock(0), QStringLiteral("1:39"));
}

TEST_F(XiangqiClockTest, ANewMatchResetsBothClocksBeforeTheyRun)
{
    // Both clocks are brought well under ten minutes and to different values, so a reset that
    // missed one of them would show.
    push("SET_TURN", turn(0, 60, 100));
    push("SET_TURN", turn(1, 60, 42));
    world.step(2.0);
    push("GAMEOVER", gameOverFields({{0, 200}, {1, -200}}));
    push("START_MATCH", startFields());
    // The match's whole length on both, and nobody's clock runs until the server names a turn.
    EXPECT_EQ(clock(0), QStringLiteral("10:00"));
    EXPECT_EQ(clock(1), QStringLiteral("10:00"));
    world.step(1.5);
    EXPECT_EQ(clock(0), QStringLiteral("10:00"));
    EXPECT_EQ(clock(1), QStringLiteral("10:00"));
    // Naming a turn starts the clock of that seat alone; the other keeps its full 10:00.
    push("SET_TURN", turn(0, 60, 600));
    world.step(1.0);
    EXPECT_EQ(clock(0), QStringLiteral("9:59"));
    EXPECT_EQ(clock(1), QStringLiteral("10:00"));
}

TEST_F(XiangqiClockTest, AMatchStartHidesTheSeatButtonsAndTheEndShowsThemAgain)
{
    const ChessTableLayout& l = table->layout();
    push("START_MATCH", startFields());
    EXPECT_FALSE(l.sit->node()->activeSelf());
    EXPECT_FALSE(l.stand->node()->activeSelf());
    EXPECT_FALSE(l.start->node()->activeSelf());
    EXPECT_TRUE(l.draw->node()->activeSelf());
    EXPECT_TRUE(l.surrender->node()->activeSelf());
    // A running clock and a visible ring, so that the end of the match has something to stop and
    // hide.
    push("SET_TURN", turn(0, 60, 600));
    push("GAMEOVER", gameOverFields({{0, 200}, {1, -200}}));
    EXPECT_FALSE(table->clocks().running());
    EXPECT_FALSE(ring(0)->node()->activeSelf());
    EXPECT_FALSE(l.draw->node()->activeSelf());
    // The player sits: the stand-up button.
    EXPECT_EQ(l.stand->node()->activeSelf(), services::AppState::instance().clientMode != 0);
}

// One match end seen from seat 0: the two amounts the server sends, the texts expected for them,
// and both balances after they are added. The name becomes the suffix of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct ResultCase {
    const char* name;
    qint64 mine;
    qint64 theirs;
    const char* own;
    const char* myValue;
    const char* theirValue;
    qint64 myChips;
    qint64 theirChips;
};

// Takes over the clock fixture's open table and adds the case as a parameter.
class XiangqiResultTest : public XiangqiClockTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(XiangqiResultTest, ShowsTheValuesCountsTheChipsAndSlidesThePopupIn)
{
    const ResultCase& c = GetParam();
    const ChessTableLayout& l = table->layout();
    push("START_MATCH", startFields());
    push("GAMEOVER", gameOverFields({{0, c.mine}, {1, c.theirs}}));
    EXPECT_EQ(l.result.ownEffect->text(), QString::fromUtf8(c.own));
    EXPECT_TRUE(l.result.ownEffect->node()->activeSelf());
    EXPECT_EQ(l.seats[0].value->text(), QString::fromUtf8(c.myValue));
    EXPECT_EQ(l.seats[1].value->text(), QString::fromUtf8(c.theirValue));
    // The result runs in stages, and the steps add up: balances counted by 0.3 seconds with the
    // popup still hidden, popup visible at 1.1, in its place at 1.4, and the seat's own effect
    // gone at 2.4.
    world.step(0.3);
    EXPECT_EQ(l.seats[0].view.balance->text(), Utils::FormatThousands(c.myChips));
    EXPECT_EQ(l.seats[1].view.balance->text(), Utils::FormatThousands(c.theirChips));
    EXPECT_EQ(table->seats().at(0).chips, c.myChips);
    EXPECT_FALSE(l.result.popup->activeSelf());
    world.step(0.8);
    EXPECT_TRUE(l.result.popup->activeSelf());
    EXPECT_TRUE(l.result.dim->activeSelf());
    world.step(0.3);
    EXPECT_EQ(l.result.popup->position(), QPointF(0, 0));
    EXPECT_EQ(l.result.names[0]->text(), QStringLiteral("toi"));
    EXPECT_EQ(l.result.amounts[1]->text(), QString::fromUtf8(c.theirValue));
    // The sign of the amount picks the mark: zero is a draw, above zero a win, and a loss shows
    // neither of the two.
    EXPECT_EQ(l.result.drawMarks[0]->activeSelf(), c.mine == 0);
    EXPECT_EQ(l.result.winMarks[0]->activeSelf(), c.mine > 0);
    world.step(1.0);
    EXPECT_FALSE(l.result.ownEffect->node()->activeSelf());
    l.result.close->invoke();
    world.step(0.3);
    EXPECT_FALSE(l.result.popup->activeSelf());
    EXPECT_FALSE(l.result.dim->activeSelf());
}

// A balance may go below zero: in the last case seat 1 ends at 90,000 - 3,000,000,000 =
// -2,999,910,000.
INSTANTIATE_TEST_SUITE_P(
    Results, XiangqiResultTest,
    ::testing::Values(ResultCase{"Win", 1500, -1500, "THẮNG", "+1,500", "-1,500", 151500, 88500},
                      ResultCase{"Loss", -2000, 2000, "THUA", "-2,000", "+2,000", 148000, 92000},
                      ResultCase{"Draw", 0, 0, "HÒA", "HÒA", "HÒA", 150000, 90000},
                      // Past 32 bits, counted in full.
                      ResultCase{"Huge", 3000000000LL, -3000000000LL, "THẮNG", "+3,000,000,000", "-3,000,000,000",
                                 3000150000LL, -2999910000LL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XiangqiClockTest, AnAmountPastTheRangeStopsAtItsEdge)
{
    const qint64 most = std::numeric_limits<qint64>::max();
    // 150,000 plus the largest value would overflow, which is undefined for signed numbers, so the
    // sum has to be held at the edge. The other sum, the smallest value plus 90,000, still fits
    // and is kept exact.
    push("GAMEOVER", gameOverFields({{0, most}, {1, std::numeric_limits<qint64>::min()}}));
    world.step(0.3);
    EXPECT_EQ(table->seats().at(0).chips, most);
    EXPECT_EQ(table->layout().seats[0].view.balance->text(), Utils::FormatThousands(most));
    EXPECT_EQ(table->seats().at(1).chips, std::numeric_limits<qint64>::min() + 90000);
}

TEST_F(XiangqiClockTest, AResultForAnotherSeatIsSkipped)
{
    push("GAMEOVER", gameOverFields({{3, 500}, {-1, -500}}));
    // Long enough for a popup to have appeared, since a valid result shows it within 1.1 seconds.
    world.step(1.5);
    EXPECT_FALSE(table->layout().result.popup->activeSelf());
    EXPECT_EQ(table->seats().at(0).chips, 150000);
}

TEST_F(XiangqiClockTest, ALeaveRegisteredGoesBackThreeSecondsAfterTheEnd)
{
    push("START_MATCH", startFields());
    // During a match the back button does not leave at once; the leave is registered with a second
    // button and waits for the end.
    table->layout().back->invoke();
    world.step(0.4);
    table->layout().registerLeave->invoke();
    push("GAMEOVER", gameOverFields({{0, 200}, {1, -200}}));
    // The two steps bracket the delay: nothing is sent at 2.5 seconds, and the request is out once
    // 3.1 have passed.
    world.step(2.5);
    EXPECT_TRUE(world.sent("ENTER_PARENT_PLACE").isEmpty());
    world.step(0.6);
    ASSERT_TRUE(world.waitSent("ENTER_PARENT_PLACE"));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"WaitChessScene"; }));
}

} // namespace
} // namespace games::boards::test
