#include "engine/engine.h"
#include "engine/layout.h"
#include "slots/common/bxb_char_container.h"
#include "slots/common/item_move_container.h"
#include "slots/common/item_movement.h"

#include <gtest/gtest.h>

using namespace engine;
using slotgames::ItemMoveContainer;

namespace {

// A column of five items 100 apart in a mask 300 high (y -150..150): three show, two wait
// above. At 1000 units a second and 0.01 s frames, items move 10 a frame; the lowest leaves
// the mask (its point below -150) after 60, and a whole turn takes 500.
class ReelTest : public ::testing::Test {
protected:
    Engine engine;
    Node* mask = nullptr;
    Node* column = nullptr;
    ItemMoveContainer* reel = nullptr;
    std::vector<Node*> built; // by start place
    int starts = 0, requests = 0, ends = 0;
    std::vector<int> requestTurns, endTurns;

    void SetUp() override
    {
        Layout m(&engine.root(), "Mask");
        m.size(200, 300).clip();
        mask = m;
        Layout c = m.add("Column");
        c.stretch();
        column = c;
        // Children in a shuffled order: the column sorts them by height.
        for (int place : {3, 0, 4, 1, 2}) {
            Layout item = c.add(QStringLiteral("Item%1").arg(place));
            item.pos(0, -100 + 100 * place).size(180, 90).rect(Qt::gray);
            item.component<slotgames::BXBCharContainer>()->setIndex(99);
        }
        for (int place = 0; place < 5; ++place)
            built.push_back(column->findChild(QStringLiteral("Item%1").arg(place)));
        reel = column->addComponent<ItemMoveContainer>();
        reel->setMaskPanel(mask);
        reel->setNormalSpeed({0, 1000});
        reel->setFastSpeed({0, 2000});
        reel->StartRollEvent().subscribe([this] { ++starts; });
        reel->SendRequestEvent().subscribe([this] { ++requests; requestTurns.push_back(reel->loopTimes()); });
        reel->EndRollEvent().subscribe([this] { ++ends; endTurns.push_back(reel->loopTimes()); });
    }

    void frames(int n, double dt = 0.01)
    {
        for (int i = 0; i < n; ++i)
            engine.step(dt);
    }
    int index(int place) const { return built[size_t(place)]->getComponent<slotgames::BXBCharContainer>()->index(); }
    double y(int place) const { return built[size_t(place)]->localPosition().y(); }
    void expectAtStart() const
    {
        for (int place = 0; place < 5; ++place)
            EXPECT_NEAR(y(place), -100 + 100 * place, 1e-6) << "item " << place;
        EXPECT_EQ(reel->items(), built);
    }
};

TEST_F(ReelTest, StartUpSortsByHeightAndNumbersTheItems)
{
    frames(1);
    EXPECT_EQ(reel->items(), built);
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(index(place), place);
    EXPECT_EQ(reel->offset(), QPointF(0, 100));
    EXPECT_EQ(reel->startPositions().size(), 5u);
}

TEST_F(ReelTest, AnItemStillInsideTheMaskIsNotRecycled)
{
    frames(1);
    reel->Spin(false);
    EXPECT_EQ(starts, 1);
    frames(5); // moved 50: the lowest is at -150, below the mask's middle but on its edge
    EXPECT_NEAR(y(0), -150, 1e-6);
    EXPECT_EQ(reel->wrapCount(), 0);
    frames(1); // -160: out
    EXPECT_EQ(reel->wrapCount(), 1);
    EXPECT_NEAR(y(0), y(4) + 100, 1e-6) << "recycled to the top";
    EXPECT_EQ(reel->items().back(), built[0]);
}

TEST_F(ReelTest, ALongFrameRecyclesEveryItemThatLeft)
{
    frames(1);
    reel->Spin(false);
    engine.step(0.25); // items 0 and 1 are out at once
    EXPECT_EQ(reel->wrapCount(), 2);
    std::vector<double> ys;
    for (Node* n : reel->items())
        ys.push_back(n->localPosition().y());
    for (size_t i = 1; i < ys.size(); ++i)
        EXPECT_NEAR(ys[i] - ys[i - 1], 100, 1e-6) << "the strip stays evenly spaced";
}

// Turns counted as the column reports them; the owner sets the stop flag once `flagAt`
// turns are done (never when -1).
struct TurnCase {
    int goal, before, sendAt, flagAt;
    std::vector<int> requestTurns, endTurns;
};
void PrintTo(const TurnCase& c, std::ostream* os)
{
    *os << "goal " << c.goal << ", before " << c.before << ", ask at " << c.sendAt << ", result after " << c.flagAt;
}

class ReelTurns : public ReelTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ReelTurns, StopsOnAWholeTurn)
{
    const TurnCase& c = GetParam();
    reel->setLoopTimesGoal(c.goal);
    reel->setBeforeLoopTimesGoal(c.before);
    reel->setLoopForSendRequest(c.sendAt);
    frames(1);
    reel->Spin(false);
    for (int f = 0; f < 2000 && reel->IsPlaying(); ++f) {
        if (c.flagAt >= 0 && reel->loopTimes() >= c.flagAt)
            reel->setWillStopNextLoop(true);
        frames(1);
    }
    EXPECT_FALSE(reel->IsPlaying());
    EXPECT_EQ(requestTurns, c.requestTurns);
    EXPECT_EQ(endTurns, c.endTurns);
    frames(1);
    expectAtStart();
    EXPECT_EQ(reel->loopTimes(), 0);
    EXPECT_EQ(reel->loopTimesGoal(), c.goal);
    EXPECT_FALSE(reel->willStopNextLoop());
}

INSTANTIATE_TEST_SUITE_P(Turns, ReelTurns,
                         ::testing::Values(TurnCase{1, 1, 2, -1, {}, {1}},      // the defaults: one turn, no request
                                           TurnCase{3, 1, 2, 2, {2}, {4}},      // result after the request turn
                                           TurnCase{2, 1, 1, 1, {1}, {2}},      // asks on the first turn
                                           TurnCase{3, 1, 2, 5, {2}, {7}},      // a late result: the goal kept growing
                                           TurnCase{3, 2, 2, 0, {}, {1}}));     // result already in: goal − before turns

TEST_F(ReelTest, ForceStopInMidTurnSnapsBackByIndex)
{
    frames(1);
    reel->Spin(true);
    for (int f = 0; f < 100 && reel->wrapCount() < 2; ++f)
        frames(1);
    ASSERT_NE(reel->items().front(), built[0]) << "the list is rotated in mid-turn";
    reel->ForceStop();
    reel->ForceStop(); // a second stop of a standing column does not count again
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(reel->IsPlaying());
    frames(1);
    expectAtStart();
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(index(place), place);

    // The next spin counts a whole turn from the start order again.
    reel->Spin(false);
    int f = 0;
    for (; f < 200 && reel->loopTimes() < 1; ++f)
        frames(1);
    EXPECT_EQ(f, 46) << "first turn ends when the top item leaves";
}

TEST_F(ReelTest, ReEnablingRestoresTheIndexOrder)
{
    frames(1);
    reel->Spin(false);
    frames(20); // two items recycled
    column->setActive(false);
    reel->setIsPlaying(false);
    column->setActive(true);
    EXPECT_EQ(reel->items(), built);
}

TEST_F(ReelTest, TheEndCallbackSeesTheColumnStandingAndMaySpinAgain)
{
    frames(1);
    int respins = 0;
    std::vector<bool> playingAtEnd;
    reel->EndRollEvent().subscribe([&] {
        playingAtEnd.push_back(reel->IsPlaying());
        if (respins++ == 0)
            reel->Spin(false);
    });
    reel->Spin(false);
    int f = 0;
    for (; f < 300 && ends < 2; ++f)
        frames(1);
    EXPECT_EQ(playingAtEnd, std::vector<bool>({false, false}));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(f, 46 + 46) << "the second spin starts from the start places";
    frames(1);
    expectAtStart();
}

TEST_F(ReelTest, SpinBeforeTheFirstFrameWorks)
{
    reel->Spin(false);
    EXPECT_TRUE(reel->IsPlaying());
    for (int f = 0; f < 100 && reel->IsPlaying(); ++f)
        frames(1);
    EXPECT_EQ(endTurns, std::vector<int>({1}));
}

TEST(ReelColumn, FewerThanTwoItemsNeverSpins)
{
    Engine engine;
    Node* column = engine.root().createChild("Column");
    column->createChild("Only")->setSize(50, 50);
    auto* reel = column->addComponent<ItemMoveContainer>();
    int started = 0;
    reel->StartRollEvent().subscribe([&] { ++started; });
    engine.step(0.01);
    reel->Spin(false);
    engine.step(0.01);
    EXPECT_FALSE(reel->IsPlaying());
    EXPECT_EQ(started, 0);
}

TEST(ItemMovement, MovesWhileMovingAndAddsUpTheVerticalDistance)
{
    Engine engine;
    Node* n = engine.root().createChild("Mover");
    auto* move = n->addComponent<slotgames::ItemMovement>();
    move->setSpeed({50, 100});
    move->setDirection({1, -1});
    engine.step(0.5);
    EXPECT_EQ(n->position(), QPointF(0, 0));
    move->setIsMoving(true);
    engine.step(0.5);
    engine.step(0.5);
    EXPECT_EQ(n->position(), QPointF(50, -100));
    EXPECT_DOUBLE_EQ(move->movedDistance(), 100);
}

} // namespace
