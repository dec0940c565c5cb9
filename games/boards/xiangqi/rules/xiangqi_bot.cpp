// The xiangqi side of the shared bot search: material, and no legal move as a loss.
#include "games/boards/xiangqi/rules/xiangqi_bot.h"

#include "games/boards/common/bot_search.h"

namespace games::boards::xiangqi::rules {
namespace {

// The fifteen pieces a hidden one may turn out to be, on average.
constexpr int kHiddenValue = 320;

struct XiangqiGame {
    using Position = rules::Position;
    using Move = rules::Move;
    using MoveList = rules::MoveList;

    static void legalMoves(const Position& p, MoveList& out) { p.legalMoves(out); }
    static int victimValue(const Position& p, Move m)
    {
        const Piece& victim = p.at(m.to);
        return victim.empty() ? 0 : pieceValue(victim, m.to) + 1;
    }
    static Undo make(Position& p, Move m) { return p.make(m); }
    static void unmake(Position& p, Move m, const Undo& u) { p.unmake(m, u); }
    static int evaluate(const Position& p)
    {
        int score = 0;
        for (int sq = 0; sq < kSquares; ++sq) {
            const Piece& piece = p.at(sq);
            if (!piece.empty())
                score += piece.side == p.toMove() ? pieceValue(piece, sq) : -pieceValue(piece, sq);
        }
        return score;
    }
    // Mate and stalemate both lose.
    static int noMoveScore(const Position&) { return -common::bot::kMate; }
};

} // namespace

int pieceValue(const Piece& piece, int square)
{
    if (piece.hidden)
        return kHiddenValue;
    switch (piece.kind) {
    case Kind::None: return 0;
    case Kind::General: return 0; // never taken: legal moves keep it
    case Kind::Advisor: return 200;
    case Kind::Elephant: return 200;
    case Kind::Horse: return 400;
    case Kind::Cannon: return 450;
    case Kind::Chariot: return 900;
    case Kind::Soldier: {
        const bool crossed = piece.side == Side::Red ? rowOf(square) >= 5 : rowOf(square) <= 4;
        return crossed ? 200 : 100;
    }
    }
    return 0;
}

std::optional<Move> botMove(const Position& position, std::uint64_t seed, int depth)
{
    return common::bot::chooseMove<XiangqiGame>(position, {.depth = depth, .captures = 4, .seed = seed});
}

} // namespace games::boards::xiangqi::rules
