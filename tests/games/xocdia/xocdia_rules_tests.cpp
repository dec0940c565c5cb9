// Xóc đĩa's plain rules: the bet texts, the chip kind of an amount and the history strip.
#include "games/xocdia/xocdia_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace games::xocdia::rules::test {
namespace {

// Each item of the text is the amount, a dash and the gate, with semicolons between items; the
// expected bets keep the same order of fields.
struct BetsCase {
    const char* name;
    const char* text;
    std::vector<GateBet> bets;
};

// A bad item is dropped by itself and the good ones around it stay: "100-6;100--1;200-5" still
// yields 200 on gate 5. An amount of zero is dropped too.
TEST(XocDiaRules, BetTextsKeepOnlyWholeItemsOnRealGates)
{
    const BetsCase cases[] = {
        {"two items", "5000-0;0-1", {{5000, 0}}},
        {"every gate", "1-0;2-1;3-2;4-3;5-4;6-5", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}},
        {"empty", "", {}},
        {"no gate past 5", "100-6;100--1;200-5", {{200, 5}}},
        {"negative amount", "-100-2", {}},
        {"not numbers", "abc-1;100-x;;-;100", {}},
        {"64-bit amount", "9000000000000-1", {{9000000000000, 1}}},
        {"past 64 bits", "99999999999999999999-1", {}},
    };
    for (const BetsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseBets(QString::fromLatin1(c.text)), c.bets);
    }
    // Writing bets out and reading them back must give the same bets in the same order.
    EXPECT_EQ(parseBets(betsText({{5000, 0}, {20000, 4}})), (std::vector<GateBet>{{5000, 0}, {20000, 4}}));
}

TEST(XocDiaRules, AChipIsTheKindOfItsMultiple)
{
    EXPECT_EQ(chipKind(1000, 1000), 0);
    EXPECT_EQ(chipKind(5000, 1000), 1);
    EXPECT_EQ(chipKind(10000, 1000), 2);
    EXPECT_EQ(chipKind(20000, 1000), 3);
    EXPECT_EQ(chipKind(5999, 1000), 1); // whole division
    EXPECT_EQ(chipKind(3000, 1000), 0); // no such chip: the smallest
    // A table bet of zero must give the smallest kind, not a division by zero.
    EXPECT_EQ(chipKind(5000, 0), 0);
    EXPECT_EQ(chipValue(3, 5000000000), 100000000000);
    // Twenty times this bet does not fit 64 bits, so the value stops at the maximum.
    EXPECT_EQ(chipValue(3, std::numeric_limits<std::int64_t>::max() / 2), std::numeric_limits<std::int64_t>::max());
}

// `places` counts the marker too, so an empty history still has one place. The strip has at most
// 20, which leaves room for 19 results.
struct HistoryCase {
    const char* name;
    std::vector<int> results;
    std::size_t places;
    int even;
    int odd;
};

TEST(XocDiaRules, TheStripEndsWithTheMarkerAndCountsEveryResult)
{
    // Four rounds of 0 to 4: 0, 2 and 4 make 12 even results, 1 and 3 make 8 odd. Dropping the
    // first, a 0, leaves 11 and 8.
    std::vector<int> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(i % 5);
    std::vector<int> nineteen(twenty.begin() + 1, twenty.end());
    const HistoryCase cases[] = {
        {"none", {}, 1, 0, 0},
        {"nineteen", nineteen, 20, 11, 8},
        {"twenty: the oldest off the strip, still counted", twenty, 20, 12, 8},
        {"values it cannot show left out", {0, 7, -1, 3, 5}, 3, 1, 1},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const History h = historyOf(c.results);
        ASSERT_EQ(h.strip.size(), c.places);
        EXPECT_EQ(h.strip.back(), kMarker);
        EXPECT_EQ(h.even, c.even);
        EXPECT_EQ(h.odd, c.odd);
    }
    // The strip keeps the latest, in order.
    const History h = historyOf(twenty);
    // The last place is the marker, so it is left out of the comparison.
    EXPECT_EQ(std::vector<int>(h.strip.begin(), h.strip.end() - 1), nineteen);
}

} // namespace
} // namespace games::xocdia::rules::test
