// The chess move generator against the published move-tree counts of the usual test positions
// (the "Perft Results" page at chessprogramming.org: the start position, "Kiwipete" and
// positions 3 to 6, built to exercise castling, en passant, pins and promotions).
#include "games/boards/chess/rules/chess_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace games::boards::chess::rules {
namespace {

struct PerftCase {
    const char* name;
    const char* fen;
    std::vector<std::uint64_t> counts; // depth 1, 2, ...
};

const PerftCase kCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", {20, 400, 8902, 197281, 4865609}},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862, 4085603}},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238, 674624}},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379, 2103487}},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", {46, 2079, 89890, 3894594}},
};

class ChessPerft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(ChessPerft, CountsMatchThePublishedFigures)
{
    const PerftCase& c = GetParam();
    std::optional<Position> p = Position::fromFen(c.fen);
    ASSERT_TRUE(p) << c.name;
    const std::string before = p->fen();
    for (std::size_t d = 0; d < c.counts.size(); ++d)
        EXPECT_EQ(p->perft(int(d + 1)), c.counts[d]) << c.name << " depth " << d + 1;
    // Every make was taken back exactly, rights and en passant square included.
    EXPECT_EQ(p->fen(), before) << c.name;
}

INSTANTIATE_TEST_SUITE_P(UsualPositions, ChessPerft, ::testing::ValuesIn(kCases));

TEST(ChessStart, TheStartBuiltInIsTheStartOfTheFen)
{
    EXPECT_EQ(Position::start().fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
}

} // namespace
} // namespace games::boards::chess::rules
