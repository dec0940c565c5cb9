// The steps a table's bet allows: the table's maximum or fifty, the balance, the 16-bit wire,
// all in 64 bits, and the bet texts that name no amount.
#include "games/table/bet_steps.h"

#include <gtest/gtest.h>

#include <limits>

namespace games::table {
namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

struct StepCase {
    std::int64_t bet;
    std::int64_t maxBet;
    std::int64_t balance;
    int steps;
};

TEST(BetSteps, TheMostStepsStayWithinTheTableTheBalanceAndTheWire)
{
    const StepCase cases[] = {
        {100, 0, 3000, 30},
        {100, 0, 10000, 50},
        {100, 2000, 10000, 20},      // the table's maximum, as steps of its bet
        {100, 50, 10000, 0},         // a maximum below one step
        {100, 0, 99, 0},             // a balance below one step
        {100, 0, 0, 0},
        {100, 0, -500, 0},
        {0, 0, 10000, 0},            // no bet: no step, and no division by it
        {-100, 0, 10000, 0},
        {100, -7, 10000, 50},        // a negative maximum counts as none
        // Near 2^31: no 32-bit product or quotient is in the way.
        {1, 0, kInt32Max, 50},
        {1, kInt32Max, kInt32Max, BetSteps::kWireMax},
        {kInt32Max, 0, kInt32Max, 1},
        {kInt32Max, 0, kInt32Max - 1, 0},
        {std::int64_t(1) << 31, 0, (std::int64_t(1) << 32) + 5, 2},
        // Near 2^63.
        {1, kInt64Max, kInt64Max, BetSteps::kWireMax},
        {kInt64Max / 2, 0, kInt64Max, 2},
        {kInt64Max, 0, kInt64Max, 1},
        {kInt64Max, kInt64Max, kInt64Max - 1, 0},
        {3, 0, kInt64Max, 50},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(BetSteps::maxSteps(c.bet, c.maxBet, c.balance), c.steps)
            << c.bet << " / " << c.maxBet << " / " << c.balance;
}

TEST(BetSteps, AmountsNeverWrap)
{
    EXPECT_EQ(BetSteps::amount(29, 100), 2900);
    EXPECT_EQ(BetSteps::amount(BetSteps::kWireMax, kInt32Max), std::int64_t(BetSteps::kWireMax) * kInt32Max);
    EXPECT_EQ(BetSteps::amount(2, kInt64Max), kInt64Max);
    EXPECT_EQ(BetSteps::amount(0, 100), 0);
    EXPECT_EQ(BetSteps::amount(-3, 100), 0);
}

TEST(BetSteps, OnlyAPlainAmountAboveZeroIsABet)
{
    EXPECT_EQ(BetSteps::amountOf(QStringLiteral("5000")), 5000);
    EXPECT_EQ(BetSteps::amountOf(QStringLiteral("25,000")), 25000);
    EXPECT_EQ(BetSteps::amountOf(QStringLiteral("9223372036854775807")), kInt64Max);
    for (const char* text : {"-2", "", "0", "abc", "12x", "9223372036854775808", "-", " , "})
        EXPECT_FALSE(BetSteps::amountOf(QString::fromLatin1(text)).has_value()) << text;
}

} // namespace
} // namespace games::table
