// The move generator against published move-tree counts. The figures are those engine authors
// check their generators with: the start position's, and the middle-game positions of the
// "Chinese Chess Perft Results" table at chessprogramming.org (the same counts recur in the
// test suites of several open engines).
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace games::boards::xiangqi::rules {
namespace {

struct PerftCase {
    const char* fen;
    std::vector<std::uint64_t> counts; // depth 1, 2, ...
};

const PerftCase kCases[] = {
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", {44, 1920, 79666, 3290240}},
    {"r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w", {38, 1128, 43929, 1339047}},
    {"1cbak4/9/n2a5/2p1p3p/5cp2/2n2N3/6PCP/3AB4/2C6/3A1K1N1 w", {7, 281, 8620, 326201}},
    {"5a3/3k5/3aR4/9/5r3/5n3/9/3A1A3/5K3/2BC2B2 w", {25, 424, 9850, 202884}},
};

class XiangqiPerft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(XiangqiPerft, CountsMatchThePublishedFigures)
{
    const PerftCase& c = GetParam();
    std::optional<Position> p = Position::fromFen(c.fen);
    ASSERT_TRUE(p) << c.fen;
    const std::string before = p->fen();
    for (std::size_t d = 0; d < c.counts.size(); ++d)
        EXPECT_EQ(p->perft(int(d + 1)), c.counts[d]) << c.fen << " depth " << d + 1;
    // Every make was taken back exactly.
    EXPECT_EQ(p->fen(), before);
}

INSTANTIATE_TEST_SUITE_P(PublishedPositions, XiangqiPerft, ::testing::ValuesIn(kCases));

TEST(XiangqiStart, TheStartBuiltInIsTheStartOfTheFen)
{
    Position p = Position::start();
    EXPECT_EQ(p.fen(), "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w");
    EXPECT_EQ(p.perft(2), 1920u);
}

TEST(XiangqiStart, TheFaceDownStartHasThePlainStartsFirstMoves)
{
    // From their squares the hidden pieces move as the plain pieces there.
    Position p = Position::start(Variant::FaceDown);
    EXPECT_EQ(p.perft(1), 44u);
    EXPECT_TRUE(p.at(0).hidden);
    EXPECT_FALSE(p.at(4).hidden);
}

} // namespace
} // namespace games::boards::xiangqi::rules
