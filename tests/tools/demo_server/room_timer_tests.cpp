// The rooms' one timer: a step runs once after its wait, a new step replaces the one waiting
// (also one set by a running step), and a cancelled step never runs.
#include "tools/demo_server/table/room_timer.h"
#include "tools/scripted_server/pump_until.h"

#include <gtest/gtest.h>

#include <vector>

namespace demo {
namespace {

TEST(RoomTimer, ANewStepReplacesTheOneWaiting)
{
    RoomTimer timer;
    std::vector<int> ran;
    EXPECT_FALSE(timer.waiting());
    timer.after(50, [&] { ran.push_back(1); });
    timer.after(0, [&] { ran.push_back(2); });
    EXPECT_TRUE(timer.waiting());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !ran.empty(); }, 2000));
    // A step that sets the next one (a round's clock ticking on).
    timer.after(0, [&] {
        ran.push_back(3);
        timer.after(60'000, [&] { ran.push_back(4); });
    });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ran.size() == 2; }, 2000));
    EXPECT_TRUE(timer.waiting()) << "the step it set";
    timer.cancel();
    EXPECT_FALSE(timer.waiting());
    timer.after(30, [&] { ran.push_back(5); });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ran.size() == 3; }, 2000));
    EXPECT_EQ(ran, (std::vector<int>{2, 3, 5}));
    timer.cancel();
    timer.after(0, [&] { ran.push_back(6); });
    timer.cancel();
    EXPECT_FALSE(timer.waiting()) << "nothing left to run";
}

} // namespace
} // namespace demo
