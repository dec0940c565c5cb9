// The demo bot's xiangqi moves through the shared shallow search.
#include "games/boards/xiangqi/rules/xiangqi_bot.h"

#include "tests/games/boards/xiangqi/rules/xiangqi_board_text.h"

#include <gtest/gtest.h>

#include <set>

namespace games::boards::xiangqi::rules {
namespace {

using testing::board;

// Whether the side to move can mate at once.
bool hasMateInOne(Position p)
{
    MoveList moves;
    p.legalMoves(moves);
    for (const Move& m : moves) {
        const Undo u = p.make(m);
        const bool mate = p.outcome() != Outcome::Playing;
        p.unmake(m, u);
        if (mate)
            return true;
    }
    return false;
}

TEST(XiangqiBot, TakesAHangingPiece)
{
    const Position p = board("K4 k84 R0 n54 P31");
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        const std::optional<Move> m = botMove(p, seed);
        ASSERT_TRUE(m);
        EXPECT_EQ(*m, (Move{0, 54})) << seed;
    }
}

TEST(XiangqiBot, DoesNotGiveItsChariotForACoveredSoldier)
{
    // The soldier on 54 is covered by the chariot on 59.
    const Position p = board("K4 k84 R0 p54 r59 P31");
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        const std::optional<Move> m = botMove(p, seed);
        ASSERT_TRUE(m);
        EXPECT_NE(*m, (Move{0, 54})) << seed;
    }
}

TEST(XiangqiBot, AnEvenTradeGoesBeforeAQuietMoveOfTheSameScore)
{
    // The horse on 39 is covered by the chariot on 43; taking it trades horse for horse.
    const Position p = board("K4 k84 N20 n39 r43 p30");
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        const std::optional<Move> m = botMove(p, seed);
        ASSERT_TRUE(m);
        EXPECT_EQ(*m, (Move{20, 39})) << seed;
    }
}

TEST(XiangqiBot, StopsAMateInOne)
{
    // Black threatens the chariot from 45 to 0: row 1 is held by the chariot on 16, and the
    // general cannot step onto file 3, where black's general faces it.
    Position p = board("K4 k84 r16 r45 N24 P33 P35");
    // Most red moves let it happen.
    MoveList moves;
    p.legalMoves(moves);
    int losing = 0;
    for (const Move& m : moves) {
        const Undo u = p.make(m);
        losing += hasMateInOne(p) ? 1 : 0;
        p.unmake(m, u);
    }
    ASSERT_GT(losing, moves.size / 2);
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        const std::optional<Move> m = botMove(p, seed);
        ASSERT_TRUE(m);
        EXPECT_TRUE(p.isLegal(*m));
        Position after = p;
        after.play(*m);
        EXPECT_FALSE(hasMateInOne(after)) << seed << ": " << int(m->from) << "-" << int(m->to);
    }
}

TEST(XiangqiBot, MatesWhenItCan)
{
    const Position p = board("k85 R80 R45 K3", Side::Red);
    // The chariot from 45 to 81 mates, the other holding row 8; leaving black no move at all
    // wins as well, and the seed may pick that.
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
        const std::optional<Move> m = botMove(p, seed);
        ASSERT_TRUE(m);
        Position after = p;
        after.play(*m);
        EXPECT_NE(after.outcome(), Outcome::Playing) << seed;
    }
}

TEST(XiangqiBot, TheSameSeedGivesTheSameMoveAndSeedsVary)
{
    const Position p = Position::start();
    std::set<std::pair<int, int>> seen;
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        const std::optional<Move> a = botMove(p, seed);
        const std::optional<Move> b = botMove(p, seed);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(*a, *b);
        EXPECT_TRUE(p.isLegal(*a));
        seen.insert({a->from, a->to});
    }
    EXPECT_GT(seen.size(), 3u);
}

TEST(XiangqiBot, PlaysTheFaceDownVariantByItsRules)
{
    Position p = Position::start(Variant::FaceDown);
    // A few plies each way, every move legal; hidden pieces stay hidden without a reveal.
    for (std::uint64_t ply = 0; ply < 6; ++ply) {
        const std::optional<Move> m = botMove(p, ply);
        ASSERT_TRUE(m);
        ASSERT_TRUE(p.isLegal(*m));
        const bool wasHidden = p.at(m->from).hidden;
        p.play(*m);
        EXPECT_EQ(p.at(m->to).hidden, wasHidden);
    }
    // An elephant of this variant crosses the river to take a chariot.
    const Position roam = board("K4 k84 B38 r58 P31", Side::Red, Variant::FaceDown);
    EXPECT_EQ(botMove(roam, 3), (std::optional<Move>{Move{38, 58}}));
}

TEST(XiangqiBot, NoMoveWhenTheMatchIsOver)
{
    EXPECT_FALSE(botMove(board("K4 r0 r17 k84"), 1));
}

TEST(XiangqiBot, AHiddenPieceCountsAsAnAveragePiece)
{
    EXPECT_EQ(pieceValue({Kind::Chariot, Side::Red, true, 33}, 0), pieceValue({Kind::Soldier, Side::Red, true, 57}, 27));
    EXPECT_GT(pieceValue({Kind::Chariot, Side::Red, false, 33}, 0), pieceValue({Kind::Chariot, Side::Red, true, 33}, 0));
    // A soldier across the river is worth more.
    EXPECT_GT(pieceValue({Kind::Soldier, Side::Red, false, 57}, 45), pieceValue({Kind::Soldier, Side::Red, false, 57}, 27));
    EXPECT_GT(pieceValue({Kind::Soldier, Side::Black, false, -57}, 36), pieceValue({Kind::Soldier, Side::Black, false, -57}, 54));
}

} // namespace
} // namespace games::boards::xiangqi::rules
