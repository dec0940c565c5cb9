// The board walk: each line reaches the step of its place, by the seat map; a slot outside the
// table and a middle no step takes are logged and skipped.
#include "games/cards/common/board_walk.h"
#include "games/table/seat_map.h"
#include "tests/support/log_catcher.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace games::cards::test {
namespace {

using Line = BoardLines::Line;

BoardLines::Slot slot(int id, std::vector<Line> lines)
{
    return {id, std::move(lines)};
}

// A line sent card by card: the count of -1 marks it as a list, and the cards carry the length.
Line listed(int kind, std::vector<int> cards)
{
    return {kind, -1, std::move(cards)};
}

// A line sent as a number of hidden cards: the count is real and the card list stays empty.
Line backs(int kind, int count)
{
    return {kind, count, {}};
}

// Writes a line in the notation of the expected steps. A list of kind 1 with cards 3 and 4 gives
// "1[3,4]"; thirteen backs of kind 0 give "0x13".
QString describe(const Line& line)
{
    QStringList cards;
    for (int id : line.cards)
        cards << QString::number(id);
    return line.isList() ? QStringLiteral("%1[%2]").arg(line.kind).arg(cards.join(u',')) :
                           QStringLiteral("%1x%2").arg(line.kind).arg(line.count);
}

struct WalkCase {
    const char* name;
    int mySlot;          // -1: watching
    bool takesMiddle;
    BoardLines board;
    QStringList steps;   // "middle 1[..]", "own 0 1[..]", "other 2 0x13"
    int skipped;         // slots logged as skipped
};

class BoardWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(BoardWalkTest, HandsEachLineToTheStepOfItsPlace)
{
    const WalkCase& c = GetParam();
    // The map covers four slots, 0 to 3, and is turned so that the player's own slot becomes seat
    // 0; with -1 the seats equal the slots.
    const table::SeatMap map = table::SeatMap(4).withMySlot(c.mySlot);
    QStringList seen;
    BoardSteps steps;
    // Without this assignment the middle step stays an empty function, which the walk has to
    // notice before it calls it.
    if (c.takesMiddle)
        steps.middle = [&seen](const Line& line) { seen << QStringLiteral("middle ") + describe(line); };
    steps.own = [&seen](int seat, const Line& line) { seen << QStringLiteral("own %1 ").arg(seat) + describe(line); };
    steps.other = [&seen](int seat, const Line& line) {
        seen << QStringLiteral("other %1 ").arg(seat) + describe(line);
    };
    testsupport::LogCatcher log;
    walkBoard(c.board, map, "cards", steps);
    EXPECT_EQ(seen, c.steps);
    // Counts log lines by their common beginning, so a walk that drops a slot silently fails here
    // even when the steps it made are right.
    EXPECT_EQ(log.count(QStringLiteral("cards: board of slot")), c.skipped) << log.text();
}

// Slot -1 is the middle; 4 and -5 lie outside the four slots. Seated at slot 2, slot 0 is two
// places on, (0 - 2 + 4) % 4 = 2, hence "other 2". The expected steps follow the order of the
// board, not of the seats.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardWalkTest,
    ::testing::Values(
        WalkCase{"SeatedOwnFirst", 2, true,
                 BoardLines{{slot(2, {listed(1, {3, 4})}), slot(0, {backs(0, 13)}), slot(-1, {listed(1, {9})})}},
                 {"own 0 1[3,4]", "other 2 0x13", "middle 1[9]"}, 0},
        WalkCase{"WatcherSeesSlotsAsSeats", -1, true,
                 BoardLines{{slot(0, {backs(0, 5), listed(2, {7})}), slot(3, {backs(0, 1)})}},
                 {"other 0 0x5", "other 0 2[7]", "other 3 0x1"}, 0},
        WalkCase{"SlotsOutsideTheTableSkipped", 0, true,
                 BoardLines{{slot(4, {backs(0, 1)}), slot(-5, {backs(0, 1)}), slot(1, {backs(0, 2)})}},
                 {"other 1 0x2"}, 2},
        WalkCase{"AMiddleNoStepTakesIsSkipped", 0, false,
                 BoardLines{{slot(-1, {listed(1, {9})}), slot(0, {listed(1, {1})})}}, {"own 0 1[1]"}, 1},
        WalkCase{"NothingWhileNoMatchRuns", 0, true, BoardLines{}, {}, 0}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// Unlike a middle without a step, which is logged as skipped, a missing step for other seats is a
// legitimate choice and leaves no log line. Slot 0 belongs to another seat here because the player
// sits at slot 1, so just the own line is counted.
TEST(BoardWalkTest, AStepLeftOutSkipsItsLinesQuietly)
{
    const table::SeatMap map = table::SeatMap(4).withMySlot(1);
    int own = 0;
    testsupport::LogCatcher log;
    walkBoard(BoardLines{{slot(0, {backs(0, 13)}), slot(1, {listed(1, {2})})}}, map, "cards",
              {.middle = {}, .own = [&own](int, const Line&) { ++own; }, .other = {}});
    EXPECT_EQ(own, 1);
    EXPECT_FALSE(log.contains(QStringLiteral("skipped"))) << log.text();
}

} // namespace
} // namespace games::cards::test
