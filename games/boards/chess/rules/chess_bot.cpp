// The chess side of the shared bot search: material, mate a loss and stalemate a draw.
#include "games/boards/chess/rules/chess_bot.h"

#include "games/boards/common/bot_search.h"

namespace games::boards::chess::rules {
namespace {

struct ChessGame {
    using Position = rules::Position;
    using Move = rules::Move;
    using MoveList = rules::MoveList;

    static void legalMoves(const Position& p, MoveList& out) { p.legalMoves(out); }
    // A promotion weighs as the piece it makes, so the search tries it early too.
    static int victimValue(const Position& p, Move m)
    {
        const Piece& victim = p.at(m.to);
        int value = victim.empty() ? 0 : pieceValue(victim.kind) + 1;
        if (m.promotion != Kind::None)
            value += pieceValue(m.promotion) - pieceValue(Kind::Pawn);
        return value;
    }
    static Undo make(Position& p, Move m) { return p.make(m); }
    static void unmake(Position& p, Move m, const Undo& u) { p.unmake(m, u); }
    static int evaluate(const Position& p)
    {
        int score = 0;
        for (int sq = 0; sq < kSquares; ++sq) {
            const Piece& piece = p.at(sq);
            if (!piece.empty())
                score += piece.side == p.toMove() ? pieceValue(piece.kind) : -pieceValue(piece.kind);
        }
        return score;
    }
    static int noMoveScore(const Position& p) { return p.inCheck(p.toMove()) ? -common::bot::kMate : 0; }
};

} // namespace

int pieceValue(Kind kind)
{
    switch (kind) {
    case Kind::None: return 0;
    case Kind::King: return 0; // never taken: legal moves keep it
    case Kind::Queen: return 900;
    case Kind::Rook: return 500;
    case Kind::Bishop: return 300;
    case Kind::Knight: return 300;
    case Kind::Pawn: return 100;
    }
    return 0;
}

std::optional<Move> botMove(const Position& position, std::uint64_t seed, int depth)
{
    return common::bot::chooseMove<ChessGame>(position, {.depth = depth, .captures = 4, .seed = seed});
}

} // namespace games::boards::chess::rules
