// The demo's chess match: "PLAY" read with its promotion code, castling, en passant and the
// promotion's "CHANGE_PIECE" in its frames and board block, and the bot's own play, which
// castles and promotes, and takes en passant when it may.
#include "tools/demo_server/chess_table/chess_match.h"

#include <gtest/gtest.h>

namespace demo::chess_table {
namespace {

using rules::Kind;
using rules::Move;

// Squares run 0 to 63 as rank * 8 + file with a1 at 0, so 12 to 28 is e2-e4. Kind::None is also
// what a plain move carries, which lets the result be compared directly with what readMove and
// botMove return.
Move m(int from, int to, Kind promotion = Kind::None)
{
    return Move{std::uint8_t(from), std::uint8_t(to), promotion};
}

// The board block's records by square: origin and face.
std::map<int, std::pair<int, int>> records(const Fields& block)
{
    // A record is four bytes, and the last one is read only to keep the reader aligned. A taken
    // piece has a negative square, so it gets the key -100 - i: two taken pieces never share a
    // key, and they sort before the squares on the board.
    WireReader in{block.bytes};
    std::map<int, std::pair<int, int>> out;
    const int count = in.byte();
    for (int i = 0; i < count; ++i) {
        const int origin = in.byte();
        const int face = in.byte();
        const int square = in.byte();
        in.byte();
        out[square < 0 ? -100 - i : square] = {origin, face};
    }
    return out;
}

bool playAll(ChessMatch& match, std::initializer_list<Move> moves)
{
    // Stops at the first refused move, so the ASSERT_TRUE around the call fails before a wrong
    // position is examined.
    for (const Move& move : moves)
        if (!match.play(move))
            return false;
    return true;
}

TEST(ChessMatch, ReadsAMoveWithOrWithoutItsCode)
{
    const ChessMatch match(600);
    WireReader plain{Fields().byte(12).byte(28).bytes};
    EXPECT_EQ(match.readMove(plain), m(12, 28));
    // Code 40 reads as a knight. From the opening position 52 to 60 is no legal move, so readMove
    // only decodes and leaves legality to play().
    WireReader coded{Fields().byte(52).byte(60).byte(40).bytes};
    EXPECT_EQ(match.readMove(coded), m(52, 60, Kind::Knight));
    // Both squares lie outside 0 to 63.
    WireReader off{Fields().byte(-3).byte(70).bytes};
    EXPECT_FALSE(match.readMove(off));
}

TEST(ChessMatch, CastlingTakesTheRookAlong)
{
    ChessMatch match(600);
    // 1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 empties f1 and g1, then 4 to 6 castles short. Only the king's
    // move is given; the rook must go from 7 to 5 by itself.
    ASSERT_TRUE(playAll(match, {m(12, 28), m(52, 36), m(6, 21), m(57, 42), m(5, 26), m(62, 45), m(4, 6)}));
    const auto board = records(match.boardBlock());
    EXPECT_EQ(board.at(6), std::pair(8, 8));
    EXPECT_EQ(board.at(5), std::pair(25, 25));
    EXPECT_EQ(board.count(7), 0u);
}

TEST(ChessMatch, EnPassantTakesThePawnBehind)
{
    ChessMatch match(600);
    // e4 a6 e5 d5, then 36 to 43 takes on d6 while the taken pawn stands on d5, square 35.
    ASSERT_TRUE(playAll(match, {m(12, 28), m(48, 40), m(28, 36), m(51, 35), m(36, 43)}));
    const auto board = records(match.boardBlock());
    EXPECT_EQ(board.count(35), 0u);
    EXPECT_EQ(board.at(43), std::pair(52, 52));
    // The taken pawn is listed off the board.
    EXPECT_EQ(board.begin()->second, std::pair(-51, -51));
}

TEST(ChessMatch, APromotionIsFollowedByItsFaceChange)
{
    ChessMatch match(600);
    // The b pawn takes on c7 and then on b8, where it becomes a knight, while Black's g pawn takes
    // on h2, one step from promoting.
    ASSERT_TRUE(playAll(match, {m(9, 25), m(54, 38), m(25, 33), m(38, 30), m(33, 41), m(30, 22), m(41, 50), m(22, 15),
                                m(50, 57, Kind::Knight)}));
    // The move passed here names no kind, yet the frame holds 40, so the new face comes from the
    // match's own state. That is why framesAfter is called after play(). The origin stays 49, the
    // pawn's.
    const auto frames = match.framesAfter(m(50, 57));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].first, kChangePiece);
    EXPECT_EQ(frames[0].second.bytes, Fields().byte(49).byte(40).bytes);
    EXPECT_EQ(records(match.boardBlock()).at(57), std::pair(49, 40));
    // Black's answer promotes too, to a queen when no kind is given.
    ASSERT_TRUE(match.play(m(15, 6)));
    EXPECT_EQ(match.framesAfter(m(15, 6))[0].second.bytes, Fields().byte(-54).byte(-16).bytes);
    // The promoted knight moves on, and an ordinary move brings no second face change.
    ASSERT_TRUE(match.play(m(57, 42)));
    EXPECT_TRUE(match.framesAfter(m(57, 42)).empty());
}

TEST(ChessMatch, TheBotTakesEnPassantWhenItMay)
{
    // Black's pawn on d4 may take on e3, so the move is 27 to 20.
    const auto start = rules::Position::fromFen("4k3/8/8/8/3pP3/8/8/4K3 b - e3");
    ASSERT_TRUE(start);
    ChessMatch match(*start, 600);
    EXPECT_EQ(match.botMove(7), m(27, 20));
}

TEST(ChessMatch, TheBotsOwnPlayCastlesAndPromotes)
{
    int castlings = 0;
    int promotions = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        ChessMatch match(600);
        for (int ply = 0; ply < kMaxPlies && !match.result(); ++ply) {
            // The number changes with the ply: seed 2 at ply 5 gives 2005.
            const std::optional<Move> move = match.botMove(seed * 1000 + std::uint64_t(ply));
            ASSERT_TRUE(move);
            // Read before play(), since the piece has left its square afterwards.
            const rules::Piece piece = match.position().at(move->from);
            castlings += piece.kind == Kind::King && std::abs(move->to - move->from) == 2;
            ASSERT_TRUE(match.play(*move));
            promotions += !match.framesAfter(*move).empty();
        }
        // A match stopped by kMaxPlies must have a result too.
        EXPECT_TRUE(match.result()) << seed;
    }
    EXPECT_GT(castlings, 0);
    EXPECT_GT(promotions, 0);
}

} // namespace
} // namespace demo::chess_table
