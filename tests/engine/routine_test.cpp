/*
 * Drives coroutine routines with engine.step() and chosen time steps, and checks in which frame
 * each wait lets go. The coroutines at the top leave their trace in a log or counter that they
 * take by reference and the tests read between steps, so that variable must live as long as the
 * routine can be resumed. Each routine is started for an owner node, and its life is tied to that
 * node as well as to its own end.
 */
#include "engine/engine.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace engine;

namespace {

Routine waitsAndNotes(QStringList& log)
{
    log << "begin";
    co_await WaitSeconds{0.5};
    log << "after 0.5";
    co_await NextFrame{};
    log << "next frame";
    co_await EndOfFrame{};
    log << "end of frame";
}

Routine child(QStringList& log)
{
    log << "child";
    co_await WaitSeconds{0.2};
    log << "child done";
}

Routine parentOf(QStringList& log)
{
    // The parent stays suspended until the child has run to its end, and goes on in the same step.
    co_await child(log);
    log << "parent";
}

Routine untilFlag(const bool& flag, int& ticks)
{
    co_await WaitUntil{[&] { return flag; }};
    ++ticks;
}

Routine throwsAfterAFrame(int& reached)
{
    co_await NextFrame{};
    ++reached;
    throw std::runtime_error("boom");
}

Routine everyFrame(int& ticks)
{
    for (;;) {
        // Counts before waiting, so starting the routine makes 1 and each step adds 1.
        ++ticks;
        co_await NextFrame{};
    }
}

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it: routines that hold a reference to the
    // log are gone first.
    QStringList log;
    Engine engine;
    Node* owner = engine.root().createChild("owner");
};

TEST_F(RoutineTest, WaitsFollowTheSteppedClock)
{
    engine.routines().start(owner, waitsAndNotes(log));
    EXPECT_EQ(log, QStringList{"begin"}); // runs at once up to its first wait
    engine.step(0.25);
    EXPECT_EQ(log.size(), 1);
    // 0.25 + 0.25 is exactly 0.5 in binary, so no rounding plays a part here.
    engine.step(0.25);
    EXPECT_EQ(log, QStringList({"begin", "after 0.5"}));
    // NextFrame does not let go in the step that ended the timed wait, while EndOfFrame ends
    // within the step that resumed it; one step therefore adds two lines.
    engine.step(0.01);
    EXPECT_EQ(log, QStringList({"begin", "after 0.5", "next frame", "end of frame"}));
}

TEST_F(RoutineTest, TenStepsOfATenthMakeOneSecond)
{
    int ticks = 0;
    // The counter is a parameter and not a capture: a coroutine's frame keeps its parameters, but
    // captures stay in the lambda object, which would have to outlive the routine.
    auto r = [](int& t) -> Routine {
        co_await WaitSeconds{1.0};
        ++t;
    };
    engine.routines().start(owner, r(ticks));
    for (int i = 0; i < 9; ++i)
        engine.step(0.1);
    EXPECT_EQ(ticks, 0);
    // Added up as doubles, ten times 0.1 gives 0.9999999999999999, so a bare comparison with 1.0
    // would let go one step late.
    engine.step(0.1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst)
{
    engine.routines().start(owner, parentOf(log));
    EXPECT_EQ(log, QStringList{"child"});
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_EQ(log, QStringList({"child", "child done", "parent"}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame)
{
    bool flag = false;
    int ticks = 0;
    engine.routines().start(owner, untilFlag(flag, ticks));
    engine.step(0.1);
    EXPECT_EQ(ticks, 0);
    flag = true;
    engine.step(0.1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineTest, EndsWithItsOwnerDestroyedOrDeactivated)
{
    int a = 0;
    int b = 0;
    Node* other = engine.root().createChild("other");
    engine.routines().start(owner, everyFrame(a));
    engine.routines().start(other, everyFrame(b));
    engine.step(0.1);
    EXPECT_EQ(a, 2);
    // One routine loses its owner for good, the other has its owner switched off; both must be
    // gone, not paused, so the counters stay at 2 and count() falls to 0.
    owner->destroy();
    other->setActive(false);
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(engine.routines().count(), 0);
    EXPECT_EQ(engine.routines().start(other, everyFrame(b)), 0u); // an inactive owner cannot start one
}

TEST_F(RoutineTest, FailureEndsOnlyThatRoutine)
{
    int reached = 0;
    int ticks = 0;
    engine.routines().start(owner, throwsAfterAFrame(reached));
    engine.routines().start(owner, everyFrame(ticks));
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_EQ(reached, 1);
    // One tick at the start and one for each of the two steps: the exception thrown in the first
    // step does not keep the other routine from its turn.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine.routines().count(), 1);
}

TEST_F(RoutineTest, StopByIdAndByOwner)
{
    int a = 0;
    const RoutineId id = engine.routines().start(owner, everyFrame(a));
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(engine.routines().isRunning(id));
    engine.routines().stop(id);
    EXPECT_FALSE(engine.routines().isRunning(id));
    engine.routines().start(owner, everyFrame(a));
    engine.routines().stopAll(owner);
    engine.step(0.1);
    // Two starts with one tick each; both routines were stopped before the step could add a third.
    EXPECT_EQ(a, 2);
}

} // namespace
