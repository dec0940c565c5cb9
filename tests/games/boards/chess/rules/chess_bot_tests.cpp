// The demo bot's chess moves through the shared shallow search.
#include "games/boards/chess/rules/chess_bot.h"

#include <gtest/gtest.h>

#include <set>

namespace games::boards::chess::rules {
namespace {

// Column letter and row digit to a square, so the name must be two characters within a1 to h8;
// nothing here checks it.
int sq(const char* name) { return squareAt(name[1] - '1', name[0] - 'a'); }
Move mv(const char* from, const char* to, Kind promotion = Kind::None)
{
    return {std::uint8_t(sq(from)), std::uint8_t(sq(to)), promotion};
}
// Text that does not parse gives a default Position without failing the test, so a typing slip in
// a FEN shows only through the later expectations.
Position fen(const char* text) { return Position::fromFen(text).value_or(Position{}); }

// Tries each legal move of the side to move on its own copy of the position. After make the turn
// has passed, so outcome() speaks of the opponent.
bool hasMateInOne(Position p)
{
    MoveList moves;
    p.legalMoves(moves);
    for (const Move& m : moves) {
        const Undo u = p.make(m);
        const bool mate = p.outcome() == Outcome::Checkmated;
        // Taken back before the return as well as before the next move, since every move must
        // start from the same position.
        p.unmake(m, u);
        if (mate)
            return true;
    }
    return false;
}

TEST(ChessBot, TakesAHangingPiece)
{
    const Position p = fen("4k3/8/8/3q4/8/8/8/3RK3 w - -");
    // The seed may vary the choice among moves, so several seeds show that the free queen is taken
    // whichever one is used.
    for (std::uint64_t seed = 0; seed < 6; ++seed)
        EXPECT_EQ(botMove(p, seed), (std::optional<Move>{mv("d1", "d5")})) << seed;
}

TEST(ChessBot, DoesNotTakeACoveredPawnWithItsQueen)
{
    // The pawn on d6 is covered by the one on c7, so taking it would trade a queen for a pawn.
    // Only a search that sees the reply avoids it.
    const Position p = fen("4k3/2p5/3p4/8/8/8/8/3QK3 w - -");
    for (std::uint64_t seed = 0; seed < 6; ++seed) {
        const std::optional<Move> m = botMove(p, seed);
        ASSERT_TRUE(m);
        EXPECT_NE(*m, mv("d1", "d6")) << seed;
    }
}

TEST(ChessBot, StopsABackRankMate)
{
    // Black's rook threatens e1; the king is shut in by its own pawns.
    const Position p = fen("4r1k1/5ppp/8/8/8/8/5PPP/1R4K1 w - -");
    Position idle = p;
    idle.play(mv("b1", "b2"));
    // Proves the threat first: after the idle b1-b2, Re8-e1 is mate. Without this check the loop
    // below could pass on a position with no danger.
    ASSERT_TRUE(hasMateInOne(idle));
    for (std::uint64_t seed = 0; seed < 6; ++seed) {
        const std::optional<Move> m = botMove(p, seed);
        ASSERT_TRUE(m);
        Position after = p;
        after.play(*m);
        EXPECT_FALSE(hasMateInOne(after)) << seed;
    }
}

TEST(ChessBot, PromotesToAQueen)
{
    const Position p = fen("7k/P7/8/8/8/8/8/K7 w - -");
    EXPECT_EQ(botMove(p, 5), (std::optional<Move>{mv("a7", "a8", Kind::Queen)}));
}

TEST(ChessBot, AStalemateIsOnlyADraw)
{
    // Up a queen, the bot does not give the stalemate Qg6 would.
    const Position p = fen("7k/8/5K2/8/8/8/8/6Q1 w - -");
    for (std::uint64_t seed = 0; seed < 6; ++seed) {
        const std::optional<Move> m = botMove(p, seed);
        ASSERT_TRUE(m);
        Position after = p;
        after.play(*m);
        // Only stalemate is ruled out; the test does not say which of the other moves is best.
        EXPECT_NE(after.outcome(), Outcome::Stalemated) << seed;
    }
}

TEST(ChessBot, TheSameSeedGivesTheSameMoveAndSeedsVary)
{
    const Position p = Position::start();
    std::set<std::pair<int, int>> seen;
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        const std::optional<Move> a = botMove(p, seed);
        ASSERT_TRUE(a);
        EXPECT_EQ(botMove(p, seed), a);
        EXPECT_TRUE(p.isLegal(*a));
        seen.insert({a->from, a->to});
    }
    // Moves are counted by their from and to squares: twelve seeds must give at least four
    // different ones.
    EXPECT_GT(seen.size(), 3u);
    // White is already mated here, so there is no legal move and the bot returns an empty
    // optional.
    EXPECT_FALSE(botMove(fen("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -"), 1));
}

} // namespace
} // namespace games::boards::chess::rules
