// The settle barrier's marks: each new, running from the first to the last and starting over,
// upwards or downwards.
#include "tests/support/table_test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {
namespace {

QByteArray noFrame(int)
{
    return {};
}

QString noLine(int)
{
    return {};
}

TEST(SettleBarrier, MarksRunFromTheFirstToTheLastAndStartOver)
{
    struct Case {
        int first;
        int last;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {10, 12, {10, 11, 12, 10, 11}},
        {-10, -12, {-10, -11, -12, -10, -11}},
        {5, 5, {5, 5, 5}},
    };
    for (const Case& c : cases) {
        SettleBarrier barrier(c.first, c.last, noFrame, noLine);
        std::vector<int> marks;
        for (std::size_t i = 0; i < c.marks.size(); ++i)
            marks.push_back(barrier.nextMark());
        EXPECT_EQ(marks, c.marks) << c.first << " to " << c.last;
    }
}

} // namespace
} // namespace testsupport
