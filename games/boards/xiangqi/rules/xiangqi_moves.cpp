// How each piece moves and what it attacks, and the legal filter over them.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <cstdlib>

namespace games::boards::xiangqi::rules {
namespace {

struct Step {
    int dr;
    int dc;
};

constexpr Step kOrthogonal[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Step kDiagonal[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Step kHorse[8] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};

// The five points of each palace on its diagonals: the only squares an advisor of the plain
// game stands on.
bool advisorPoint(int square)
{
    switch (square) {
    case 3: case 5: case 13: case 21: case 23:
    case 66: case 68: case 76: case 84: case 86:
        return true;
    default:
        return false;
    }
}

// The river lies between rows 4 and 5, so each side owns five rows.
bool ownHalf(Side side, int row) { return side == Side::Red ? row <= 4 : row >= 5; }
int forward(Side side) { return side == Side::Red ? 1 : -1; }
// Zero gives -1, so pass only non-zero values; horse steps have no zero part.
int sign(int v) { return v > 0 ? 1 : -1; }

// The leg square of a horse step from (r, c): the orthogonal neighbour in the long direction.
int horseLeg(int r, int c, Step s)
{
    // From row 0, column 1 the step (2, 1) has its leg at row 1, column 1, and the step (1, 2) at
    // row 0, column 2.
    return std::abs(s.dr) == 2 ? squareAt(r + sign(s.dr), c) : squareAt(r, c + sign(s.dc));
}

} // namespace

// True for either palace, whichever side asks. A general still can't change palaces, because it
// moves one point at a time and rows 3 to 6 lie outside both.
bool inPalace(int square)
{
    const int r = rowOf(square);
    const int c = columnOf(square);
    return c >= 3 && c <= 5 && (r <= 2 || r >= 7);
}

bool MoveList::contains(Move m) const
{
    for (const Move& own : *this) {
        if (own == m)
            return true;
    }
    return false;
}

// Appends the moves of the piece on `from` by its own rule, ignoring whose turn it is and whether
// its general is left in check. It doesn't clear `out`, which lets pseudoMoves gather the pieces'
// moves in one list. A hidden piece moves as the kind stored in it.
void Position::addPieceMoves(int from, MoveList& out) const
{
    const Piece& p = at(from);
    const int r = rowOf(from);
    const int c = columnOf(from);
    const auto target = [&](int to) {
        const Piece& there = at(to);
        if (there.empty() || there.side != p.side)
            out.push({std::uint8_t(from), std::uint8_t(to)});
    };
    switch (p.kind) {
    case Kind::None:
        return;
    case Kind::General:
        if (!inPalace(from))
            return;
        for (Step s : kOrthogonal) {
            if (onBoard(r + s.dr, c + s.dc) && inPalace(squareAt(r + s.dr, c + s.dc)))
                target(squareAt(r + s.dr, c + s.dc));
        }
        return;
    case Kind::Advisor:
        // In the face-down variant a revealed advisor steps diagonally anywhere on the board,
        // while a hidden one keeps to the palace points as in the plain game.
        if (variant_ == Variant::FaceDown && !p.hidden) {
            for (Step s : kDiagonal) {
                if (onBoard(r + s.dr, c + s.dc))
                    target(squareAt(r + s.dr, c + s.dc));
            }
            return;
        }
        if (!advisorPoint(from))
            return;
        for (Step s : kDiagonal) {
            if (onBoard(r + s.dr, c + s.dc) && advisorPoint(squareAt(r + s.dr, c + s.dc)))
                target(squareAt(r + s.dr, c + s.dc));
        }
        return;
    case Kind::Elephant:
        for (Step s : kDiagonal) {
            const int tr = r + 2 * s.dr;
            const int tc = c + 2 * s.dc;
            // The point halfway must be empty: from row 0, column 2 to row 2, column 4 that is row
            // 1, column 3. The board test comes first, as it also keeps the halfway point in
            // range.
            if (!onBoard(tr, tc) || !at(squareAt(r + s.dr, c + s.dc)).empty())
                continue;
            // The plain game keeps elephants on their own side of the river; the face-down variant
            // lets them cross.
            if (variant_ == Variant::FaceDown || ownHalf(p.side, tr))
                target(squareAt(tr, tc));
        }
        return;
    case Kind::Horse:
        for (Step s : kHorse) {
            // When the target is on the board so is the leg, which needs no range test of its own.
            if (onBoard(r + s.dr, c + s.dc) && at(horseLeg(r, c, s)).empty())
                target(squareAt(r + s.dr, c + s.dc));
        }
        return;
    case Kind::Chariot:
        for (Step s : kOrthogonal) {
            for (int tr = r + s.dr, tc = c + s.dc; onBoard(tr, tc); tr += s.dr, tc += s.dc) {
                // The target is offered before the line stops, so an opposing blocker can be
                // taken; `target` itself turns down an own piece.
                target(squareAt(tr, tc));
                if (!at(squareAt(tr, tc)).empty())
                    break;
            }
        }
        return;
    case Kind::Cannon:
        for (Step s : kOrthogonal) {
            bool screened = false;
            for (int tr = r + s.dr, tc = c + s.dc; onBoard(tr, tc); tr += s.dr, tc += s.dc) {
                const Piece& there = at(squareAt(tr, tc));
                // Up to the first piece a cannon only moves; that piece, of either side, becomes
                // the screen, and the next one met is the only possible capture. At the start the
                // cannon on row 2, column 1 may go to rows 3 to 6, has the cannon on row 7 as its
                // screen and can take the horse on row 9.
                if (!screened) {
                    if (there.empty())
                        out.push({std::uint8_t(from), std::uint8_t(squareAt(tr, tc))});
                    else
                        screened = true;
                } else if (!there.empty()) {
                    if (there.side != p.side)
                        out.push({std::uint8_t(from), std::uint8_t(squareAt(tr, tc))});
                    break;
                }
            }
        }
        return;
    case Kind::Soldier: {
        const int f = forward(p.side);
        if (onBoard(r + f, c))
            target(squareAt(r + f, c));
        // Sideways steps open up once the river is crossed. On the last row the forward step falls
        // off the board and only these remain.
        if (!ownHalf(p.side, r)) {
            if (c > 0)
                target(squareAt(r, c - 1));
            if (c < kColumns - 1)
                target(squareAt(r, c + 1));
        }
        return;
    }
    }
}

// Whether the piece on `from` moves to `to` by its own rule (the board's other pieces as they
// stand), for the short-range pieces the attack test asks about.
bool Position::reaches(int from, int to) const
{
    MoveList moves;
    addPieceMoves(from, moves);
    for (const Move& m : moves) {
        if (m.to == to)
            return true;
    }
    return false;
}

// Looks outward from the square for a piece of `by` that could take on it, which spares generating
// every opposing move. inCheck asks it about the general's square.
bool Position::attacked(int square, Side by) const
{
    const int r = rowOf(square);
    const int c = columnOf(square);
    // Chariots, cannons and the facing general along the four lines.
    for (Step s : kOrthogonal) {
        int tr = r + s.dr;
        int tc = c + s.dc;
        // Walks to the nearest piece on the line; a line that runs off the board holds no
        // attacker.
        while (onBoard(tr, tc) && at(squareAt(tr, tc)).empty()) {
            tr += s.dr;
            tc += s.dc;
        }
        if (!onBoard(tr, tc))
            continue;
        const Piece& first = at(squareAt(tr, tc));
        // The general counts only along a column (dc is 0): two generals with nothing between them
        // attack each other, so a move that clears the column between them is filtered out as
        // illegal.
        if (first.side == by && (first.kind == Kind::Chariot || (first.kind == Kind::General && s.dc == 0)))
            return true;
        // Whatever stood first now serves as a cannon's screen, so the next piece settles the
        // line, whether or not it is a cannon.
        for (tr += s.dr, tc += s.dc; onBoard(tr, tc); tr += s.dr, tc += s.dc) {
            const Piece& second = at(squareAt(tr, tc));
            if (second.empty())
                continue;
            if (second.side == by && second.kind == Kind::Cannon)
                return true;
            break;
        }
    }
    for (Step s : kHorse) {
        // The step leads from the square to where the horse would stand, so the leg is found with
        // the step reversed. For the square at row 0, column 4 and step (2, 1), the horse is at
        // row 2, column 5 and its leg at row 1, column 5.
        const int hr = r + s.dr;
        const int hc = c + s.dc;
        if (!onBoard(hr, hc))
            continue;
        const Piece& h = at(squareAt(hr, hc));
        // The horse's leg lies next to the horse, toward the square.
        if (h.side == by && h.kind == Kind::Horse && at(horseLeg(hr, hc, {-s.dr, -s.dc})).empty())
            return true;
    }
    // Soldiers beside or behind the square, and advisors and elephants near it: those reach
    // a general only in the face-down variant, but their own rule decides either way.
    const auto near = [&](int dr, int dc, Kind kind) {
        if (!onBoard(r + dr, c + dc))
            return false;
        const int from = squareAt(r + dr, c + dc);
        const Piece& p = at(from);
        return p.side == by && p.kind == kind && reaches(from, square);
    };
    // All four neighbours are tried; reaches drops a soldier that would have to step backward, or
    // sideways before crossing.
    for (Step s : kOrthogonal) {
        if (near(s.dr, s.dc, Kind::Soldier))
            return true;
    }
    for (Step s : kDiagonal) {
        if (near(s.dr, s.dc, Kind::Advisor) || near(2 * s.dr, 2 * s.dc, Kind::Elephant))
            return true;
    }
    return false;
}

// A side without a general is never in check, so in such a position none of its moves are filtered
// out.
bool Position::inCheck(Side side) const
{
    const int g = generalSquare(side);
    return g >= 0 && attacked(g, opposite(side));
}

void Position::pseudoMoves(MoveList& out) const
{
    out.size = 0;
    for (int sq = 0; sq < kSquares; ++sq) {
        if (!at(sq).empty() && at(sq).side == toMove_)
            addPieceMoves(sq, out);
    }
}

// Plays each candidate on a copy and keeps those that leave the mover's general unattacked. The
// mover is held apart because make passes the turn on, and each unmake must come before the next
// candidate is tried.
void Position::legalMoves(MoveList& out) const
{
    MoveList pseudo;
    pseudoMoves(pseudo);
    out.size = 0;
    Position scratch = *this;
    const Side mover = toMove_;
    for (const Move& m : pseudo) {
        const Undo u = scratch.make(m);
        if (!scratch.inCheck(mover))
            out.push(m);
        scratch.unmake(m, u);
    }
}

// Answers for the piece's own side even when it isn't that side's turn, so callers that care about
// the turn must test it, as isLegal does. A square off the board or empty gives an empty list.
MoveList Position::legalMovesFrom(int square) const
{
    MoveList out;
    if (square < 0 || square >= kSquares || at(square).empty())
        return out;
    Position own = *this;
    own.toMove_ = at(square).side;
    MoveList pseudo;
    own.addPieceMoves(square, pseudo);
    const Side mover = own.toMove_;
    for (const Move& m : pseudo) {
        const Undo u = own.make(m);
        if (!own.inCheck(mover))
            out.push(m);
        own.unmake(m, u);
    }
    return out;
}

bool Position::isLegal(Move m) const
{
    if (m.from >= kSquares || m.to >= kSquares || at(m.from).empty() || at(m.from).side != toMove_)
        return false;
    return legalMovesFrom(m.from).contains(m);
}

// Judges the side to move only. Having no legal move ends the game either way; the check test only
// tells which ending it is.
Outcome Position::outcome() const
{
    MoveList moves;
    legalMoves(moves);
    if (moves.size > 0)
        return Outcome::Playing;
    return inCheck(toMove_) ? Outcome::Checkmated : Outcome::Stalemated;
}

} // namespace games::boards::xiangqi::rules
