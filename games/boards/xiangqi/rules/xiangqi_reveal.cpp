// Which reveal pair of the server's move belongs to the moving piece (face-down variant).
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

namespace games::boards::xiangqi::rules {
namespace {

// Both the identity and the colour of the face must fit the piece before a pair counts.
Kind revealedAs(const Piece& piece, const Reveal& pair)
{
    // Origin 0 means unknown, so two zeros must not pass as a match.
    if (piece.empty() || pair.origin != piece.origin || piece.origin == 0)
        return Kind::None;
    const Kind kind = kindOfCode(pair.face);
    if (kind == Kind::None || kind == Kind::General || sideOfCode(pair.face) != piece.side)
        return Kind::None;
    return kind;
}

} // namespace

// Call it before the move is made: it reads the captured piece from the target square.
Kind movedReveal(const Position& before, Move m, std::span<const Reveal> pairs)
{
    // Squares are unsigned, so only the upper bound needs a check before at() indexes with them.
    if (pairs.empty() || m.from >= kSquares || m.to >= kSquares)
        return Kind::None;
    const Piece& moved = before.at(m.from);
    const Piece& captured = before.at(m.to);
    if (captured.empty())
        return revealedAs(moved, pairs[0]);
    if (pairs.size() == 1)
        return pairs[0].origin == captured.origin ? Kind::None : revealedAs(moved, pairs[0]);
    return pairs[1].origin == captured.origin ? revealedAs(moved, pairs[0]) : Kind::None;
}

} // namespace games::boards::xiangqi::rules
