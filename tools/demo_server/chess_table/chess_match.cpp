/*
 * Runs one chess match on top of the shared rules' position and turns it into what the table
 * sends. A move comes in through readMove(), which checks just its form, then play() tests it
 * against the position and records the capture, promotion, last squares and ply count. The other
 * methods read that state, so framesAfter(), checkedKing(), result() and boardBlock() describe the
 * match as the latest successful play() left it. The clocks stand apart: spend() lowers them, and
 * result() does not look at them.
 */
#include "tools/demo_server/chess_table/chess_match.h"

#include "games/boards/chess/rules/chess_bot.h"

#include <algorithm>
#include <cstdlib>

namespace demo::chess_table {

namespace {

// A piece shows its origin code while it is still the kind it began as. A promoted pawn no longer
// matches its origin, so its face is made from its present kind and side.
int faceOf(const rules::Piece& piece)
{
    return rules::kindOfCode(piece.origin) == piece.kind ? piece.origin : rules::codeOf(piece.kind, piece.side);
}

} // namespace

ChessMatch::ChessMatch(int matchSeconds) : ChessMatch(rules::Position::start(), matchSeconds) {}

ChessMatch::ChessMatch(const rules::Position& start, int matchSeconds) : m_position(start)
{
    m_remaining.fill(std::max(0, matchSeconds));
}

std::optional<ChessMatch::Move> ChessMatch::readMove(WireReader& in) const
{
    const int from = in.byte();
    const int to = in.byte();
    const int code = in.byte();
    // Tested before the casts below, which would turn -1 into 255.
    if (from < 0 || from >= rules::kSquares || to < 0 || to >= rules::kSquares)
        return std::nullopt;
    return Move{std::uint8_t(from), std::uint8_t(to), rules::promotionKind(code)};
}

bool ChessMatch::play(Move move)
{
    const std::optional<Move> legal = m_position.resolve(move);
    if (!legal)
        return false;
    const rules::Undo undo = m_position.make(*legal);
    if (!undo.captured.empty())
        m_taken.emplace_back(undo.captured.origin, faceOf(undo.captured));
    // Cleared on each move played, so that a promotion is announced for its own move and not again
    // after the next.
    m_promoted.reset();
    if (legal->promotion != rules::Kind::None)
        m_promoted = std::pair{int(undo.moved.origin), faceOf(m_position.at(legal->to))};
    m_lastFrom = legal->from;
    m_lastTo = legal->to;
    ++m_plies;
    return true;
}

// Ignores the move given and reports the last one played, so it has to be called between that
// play() and the next.
std::vector<std::pair<quint16, Fields>> ChessMatch::framesAfter(Move) const
{
    if (!m_promoted)
        return {};
    return {{kChangePiece, Fields().byte(m_promoted->first).byte(m_promoted->second)}};
}

int ChessMatch::checkedKing() const
{
    const Side side = m_position.toMove();
    return m_position.inCheck(side) ? m_position.kingSquare(side) : -1;
}

// The outer optional says whether the match is over, the inner one who won. The side to move is
// the one mated, so its opponent wins. Mate is looked at before the ply limit: a mate on ply 400
// is a win, not a draw.
std::optional<std::optional<ChessMatch::Side>> ChessMatch::result() const
{
    // Over with no winner: a stalemate, or the ply limit.
    const std::optional<std::optional<Side>> drawn(std::in_place, std::nullopt);
    switch (m_position.outcome()) {
    case rules::Outcome::Checkmated:
        return std::optional<Side>(rules::opposite(m_position.toMove()));
    case rules::Outcome::Stalemated:
        return drawn;
    case rules::Outcome::Playing:
        break;
    }
    if (m_plies >= kMaxPlies)
        return drawn;
    return std::nullopt;
}

std::optional<ChessMatch::Move> ChessMatch::botMove(std::uint64_t seed) const
{
    // The demo's bot castles and takes en passant whenever it may, so that a player sees both.
    rules::MoveList moves;
    m_position.legalMoves(moves);
    for (const Move& move : moves) {
        const rules::Piece& piece = m_position.at(move.from);
        // A king moves two squares only when castling.
        const bool castles = piece.kind == rules::Kind::King && std::abs(move.to - move.from) == 2;
        const bool passes = piece.kind == rules::Kind::Pawn && move.to == m_position.enPassant();
        if (castles || passes)
            return move;
    }
    return rules::botMove(m_position, seed);
}

int ChessMatch::material(Side side) const
{
    int total = 0;
    for (int square = 0; square < rules::kSquares; ++square) {
        const rules::Piece& piece = m_position.at(square);
        if (!piece.empty() && piece.side == side && piece.kind != rules::Kind::King)
            total += rules::pieceValue(piece.kind);
    }
    return total;
}

void ChessMatch::spend(Side side, int seconds)
{
    int& left = m_remaining[std::size_t(side)];
    // Negative seconds count as 0 and the clock stops at 0: with 5 left, spending 8 leaves 0.
    left = std::max(0, left - std::max(0, seconds));
}

Fields ChessMatch::boardBlock() const
{
    Fields pieces;
    // The count goes out ahead of the pieces, so they are gathered apart first.
    int count = 0;
    for (int square = 0; square < rules::kSquares; ++square) {
        const rules::Piece& piece = m_position.at(square);
        if (piece.empty())
            continue;
        pieces.byte(piece.origin).byte(faceOf(piece)).byte(square).byte(1);
        ++count;
    }
    for (const auto& [origin, face] : m_taken) {
        pieces.byte(origin).byte(face).byte(-1).byte(1);
        ++count;
    }
    Fields f;
    f.byte(count).append(pieces);
    return f.byte(0).byte(0).byte(m_lastFrom).byte(m_lastTo);
}

} // namespace demo::chess_table
