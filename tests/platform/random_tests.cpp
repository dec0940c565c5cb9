/*
 * Checks the system and the seeded random source against one contract: a draw lies in [min, max),
 * and a range that is empty or reversed, or for reals has an infinite or NaN bound, gives back
 * min. The parameterised tests build their source through make(), so both sources must pass the
 * same case tables. The plain tests then compare whole sequences taken by draw() to pin down how
 * SeededRandom follows its seed.
 */
#include "platform/doubles/seeded_random.h"
#include "platform/system_random.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using platform::RandomSource;
using platform::SeededRandom;
using platform::SystemRandom;

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double DblMax = std::numeric_limits<double>::max();

struct IntCase {
    int min;
    int max;
    bool bad;
};

// {5, 6} leaves 5 as the one legal result. {IntMin, IntMax} spans 4294967295 values, more than a
// 32-bit int can hold if the width is computed as max - min.
const IntCase IntCases[] = {
    {0, 10, false},
    {-50, 50, false},
    {5, 6, false},
    {-10, -9, false},
    {IntMin, IntMax, false},
    {IntMax - 1, IntMax, false},
    {IntMin, IntMin + 1, false},
    {0, 0, true},
    {7, 7, true},
    {10, 0, true},
    {IntMax, IntMin, true},
};

struct RealCase {
    double min;
    double max;
    bool bad;
};

// No double lies between 1.0 and nextafter(1.0, 2.0), so 1.0 is the one legal result there and
// rounding up to max fails. The width of {-DblMax, DblMax} overflows to infinity as a double, yet
// the values drawn must be finite.
const RealCase RealCases[] = {
    {0.0, 1.0, false},
    {41.0, 128.0, false},
    {-400.0, 400.0, false},
    {0.5, 1.0, false},
    {1.0, std::nextafter(1.0, 2.0), false},
    {-DblMax, DblMax, false},
    {0.0, 0.0, true},
    {3.0, -3.0, true},
    {0.0, Inf, true},
    {-Inf, 0.0, true},
    {0.0, std::nan(""), true},
};

class RandomSources : public testing::TestWithParam<int> {
protected:
    std::unique_ptr<RandomSource> make() const
    {
        if (GetParam() == 0)
            return std::make_unique<SystemRandom>();
        return std::make_unique<SeededRandom>(12345);
    }
};

TEST_P(RandomSources, IntegersStayInTheHalfOpenRangeAndBadRangesGiveMin)
{
    auto random = make();
    for (const IntCase& c : IntCases) {
        for (int i = 0; i < 200; ++i) {
            const int value = random->integer(c.min, c.max);
            if (c.bad) {
                ASSERT_EQ(value, c.min) << c.min << ".." << c.max;
            } else {
                ASSERT_GE(value, c.min) << c.min << ".." << c.max;
                ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            }
        }
    }
}

TEST_P(RandomSources, RealsStayInTheHalfOpenRangeAndBadRangesGiveMin)
{
    auto random = make();
    for (const RealCase& c : RealCases) {
        for (int i = 0; i < 200; ++i) {
            const double value = random->real(c.min, c.max);
            if (c.bad) {
                // NaN compares unequal even to itself, so a NaN lower bound could not be confirmed
                // with == alone.
                ASSERT_TRUE(value == c.min || (std::isnan(c.min) && std::isnan(value))) << c.min << ".." << c.max;
            } else {
                ASSERT_TRUE(std::isfinite(value)) << c.min << ".." << c.max;
                ASSERT_GE(value, c.min) << c.min << ".." << c.max;
                ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            }
        }
    }
}

TEST_P(RandomSources, EveryWholeNumberOfASmallRangeComesUp)
{
    auto random = make();
    QSet<int> seen;
    // The range holds ten integers, -3 to 6, and the loop ends early once all ten are seen. For a
    // uniform source, missing one in 2000 draws has a chance of about 10 * 0.9^2000, which is
    // practically nil.
    for (int i = 0; i < 2000 && seen.size() < 10; ++i)
        seen.insert(random->integer(-3, 7));
    EXPECT_EQ(seen.size(), 10);
    EXPECT_TRUE(seen.contains(-3));
    EXPECT_TRUE(seen.contains(6));
}

TEST_P(RandomSources, RealsSpreadOverTheRange)
{
    auto random = make();
    int low = 0;
    int high = 0;
    for (int i = 0; i < 1000; ++i) {
        const double value = random->real(-1.0, 1.0);
        (value < 0 ? low : high)++;
    }
    // Roughly half on each side; a generator stuck on one bound fails.
    EXPECT_GT(low, 350);
    EXPECT_GT(high, 350);
}

INSTANTIATE_TEST_SUITE_P(SystemAndSeeded, RandomSources, testing::Values(0, 1),
    [](const testing::TestParamInfo<int>& info) { return info.param == 0 ? "System" : "Seeded"; });

// Takes 100 values, integers and reals in turn, so comparing two lists covers both kinds of call
// and their order. Integers up to a million fit a double exactly.
QList<double> draw(RandomSource& random)
{
    QList<double> out;
    for (int i = 0; i < 50; ++i) {
        out.append(random.integer(0, 1000000));
        out.append(random.real(0.0, 1.0));
    }
    return out;
}

TEST(SeededRandom, SameSeedGivesTheSameSequence)
{
    SeededRandom a(42);
    SeededRandom b(42);
    EXPECT_EQ(draw(a), draw(b));
}

TEST(SeededRandom, DifferentSeedsGiveDifferentSequences)
{
    SeededRandom a(42);
    SeededRandom b(43);
    EXPECT_NE(draw(a), draw(b));
}

TEST(SeededRandom, ReseedingStartsTheSequenceAgain)
{
    SeededRandom random(7);
    const QList<double> first = draw(random);
    // The source is passed by reference, so this call carries on where the first one stopped.
    EXPECT_NE(draw(random), first);
    random.reseed(7);
    EXPECT_EQ(draw(random), first);
}

TEST(SeededRandom, BadRangesDoNotAdvanceTheSequence)
{
    SeededRandom a(9);
    SeededRandom b(9);
    // Only a gets the rejected calls; had one of them used up a step of the generator, its later
    // draws would be shifted against those of b.
    EXPECT_EQ(a.integer(5, 5), 5);
    EXPECT_EQ(a.real(2.0, 1.0), 2.0);
    EXPECT_EQ(draw(a), draw(b));
}

} // namespace
