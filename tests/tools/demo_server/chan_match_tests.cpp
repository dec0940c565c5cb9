// The demo server's Chắn match: the opening lays one card on each line 2, a player eats only
// the twin of the card the player before laid open, no card is made or lost, and every match
// ends, with a winner of kWinPairs pairs or with the stock run out.
#include "tools/demo_server/chan/chan_match.h"

#include <gtest/gtest.h>

#include <map>

namespace demo::chan {
namespace {

// Every card the lines hold, by face.
std::map<int, int> onLines(const Match& m)
{
    std::map<int, int> faces;
    for (int slot : m.order()) {
        for (int c : m.discards(slot))
            ++faces[c];
        for (int c : m.pairs(slot))
            ++faces[c];
    }
    return faces;
}

TEST(ChanMatch, EveryMatchEndsAndEveryEatIsOfTheCardLaidJustBefore)
{
    int eats = 0;
    int won = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const std::vector<int> order = seed % 2 ? std::vector<int>{2, 0, 3} : std::vector<int>{0, 1, 2, 3};
        Match m(order, random);
        const std::vector<Play> opening = m.open();
        ASSERT_EQ(opening.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(opening[i].slot, order[i]);
            EXPECT_EQ(m.discards(order[i]), std::vector<int>{opening[i].card});
        }
        const int stockAtStart = m.stockLeft();
        EXPECT_EQ(stockAtStart, Match::kFaces * Match::kCopies - Match::kHand * int(order.size()) - int(order.size()));
        std::optional<Play> last;
        int steps = 0;
        while (!m.over() && steps < 1000) {
            const int inTurn = m.turn();
            const std::optional<Play> p = m.step();
            ++steps;
            if (!p)
                break;
            EXPECT_EQ(p->slot, inTurn);
            if (p->kind == Play::Kind::Eat) {
                ++eats;
                ASSERT_TRUE(last.has_value());
                // The card eaten is the one the play before laid open, and its twin matches it.
                EXPECT_EQ(p->from, last->slot);
                EXPECT_EQ(p->card, last->kind == Play::Kind::Eat ? last->laid : last->card);
                EXPECT_EQ(p->twin, p->card);
            }
            last = p;
        }
        EXPECT_TRUE(m.over());
        if (m.winner()) {
            ++won;
            EXPECT_GE(int(m.pairs(*m.winner()).size()), 2 * Match::kWinPairs);
        } else {
            EXPECT_EQ(m.stockLeft(), 0);
        }
        // A face never shows more often than its copies.
        for (const auto& [face, count] : onLines(m)) {
            EXPECT_GE(face, 0);
            EXPECT_LT(face, Match::kFaces);
            EXPECT_LE(count, Match::kCopies) << face;
        }
    }
    // The demo shows eats, and matches won as well as run out.
    EXPECT_GT(eats, 40);
    EXPECT_GT(won, 0);
    EXPECT_LT(won, 40);
}

TEST(ChanMatch, ATableOfOneIsOverAtOnce)
{
    std::mt19937 random(3);
    Match m({1}, random);
    EXPECT_TRUE(m.over());
    EXPECT_FALSE(m.step().has_value());
    EXPECT_FALSE(m.winner().has_value());
}

} // namespace
} // namespace demo::chan
