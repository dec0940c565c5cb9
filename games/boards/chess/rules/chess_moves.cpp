// How each chess piece moves and what it attacks, castling, and the legal filter over them.
#include "games/boards/chess/rules/chess_rules.h"

#include <cstdlib>

namespace games::boards::chess::rules {
namespace {

struct Step {
    int dr;
    int dc;
};

constexpr Step kStraight[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Step kDiagonal[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Step kKnight[8] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
constexpr Step kAround[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Kind kPromotions[4] = {Kind::Queen, Kind::Rook, Kind::Bishop, Kind::Knight};

// Red moves towards higher rows and black towards lower ones; the row helpers below follow from
// that.
int forward(Side side) { return side == Side::Red ? 1 : -1; }
int lastRow(Side side) { return side == Side::Red ? kSize - 1 : 0; }
int pawnRow(Side side) { return side == Side::Red ? 1 : kSize - 2; }
// The king's home square, column 4 of the side's first row; castling counts its squares from here.
int homeSquare(Side side) { return side == Side::Red ? 4 : 60; }

} // namespace

// resolve() relies on this comparison, so it first brings the promotion field into the form the
// generator uses.
bool MoveList::contains(Move m) const
{
    for (const Move& own : *this) {
        if (own == m)
            return true;
    }
    return false;
}

// Adds the moves of one piece by its pattern alone. They may leave the own king in check, so
// callers must filter them by make, inCheck and unmake.
void Position::addPieceMoves(int from, MoveList& out) const
{
    const Piece& p = at(from);
    const int r = rowOf(from);
    const int c = columnOf(from);
    // Adds the square if it is empty or holds an enemy, and returns true only if it is empty. A
    // sliding piece thus takes the first enemy it meets and stops there, and stops short of its
    // own pieces.
    const auto target = [&](int row, int column) {
        if (!onBoard(row, column))
            return false;
        const Piece& there = at(squareAt(row, column));
        if (there.empty() || there.side != p.side)
            out.push({std::uint8_t(from), std::uint8_t(squareAt(row, column))});
        return there.empty();
    };
    const auto slide = [&](std::span<const Step> steps) {
        for (Step s : steps) {
            // The body is empty because target() in the condition does the adding and ends the
            // ray.
            for (int tr = r + s.dr, tc = c + s.dc; target(tr, tc); tr += s.dr, tc += s.dc) {
            }
        }
    };
    switch (p.kind) {
    case Kind::None:
        return;
    case Kind::King:
        for (Step s : kAround)
            target(r + s.dr, c + s.dc);
        addCastling(from, out);
        return;
    case Kind::Queen:
        slide(kStraight);
        slide(kDiagonal);
        return;
    case Kind::Rook:
        slide(kStraight);
        return;
    case Kind::Bishop:
        slide(kDiagonal);
        return;
    case Kind::Knight:
        for (Step s : kKnight)
            target(r + s.dr, c + s.dc);
        return;
    case Kind::Pawn: {
        const int f = forward(p.side);
        const auto push = [&](int to) {
            // Reaching the last row gives four moves, one for each promotion kind, by a straight
            // step or a capture alike.
            if (rowOf(to) == lastRow(p.side)) {
                for (Kind k : kPromotions)
                    out.push({std::uint8_t(from), std::uint8_t(to), k});
            } else {
                out.push({std::uint8_t(from), std::uint8_t(to)});
            }
        };
        // A pawn already on its last row, which a position set up from outside can hold, has no
        // moves.
        if (!onBoard(r + f, c))
            return;
        // The double step sits inside this test because a pawn cannot jump: both squares ahead
        // must be empty. It starts from the pawn's home row, so the second square is on the board.
        if (at(squareAt(r + f, c)).empty()) {
            push(squareAt(r + f, c));
            if (r == pawnRow(p.side) && at(squareAt(r + 2 * f, c)).empty())
                out.push({std::uint8_t(from), std::uint8_t(squareAt(r + 2 * f, c))});
        }
        for (int dc : {-1, 1}) {
            if (!onBoard(r + f, c + dc))
                continue;
            const int to = squareAt(r + f, c + dc);
            const Piece& there = at(to);
            // The en passant square belongs to the side to move. Without the side test, after
            // red's e2-e4 a red pawn on d2 could "take" on its own side's passed square e3.
            if ((!there.empty() && there.side != p.side) || (to == enPassant_ && p.side == toMove_))
                push(to);
        }
        return;
    }
    }
}

// Castling: the king and rook unmoved (the rights), the squares between empty, and the king
// neither in check nor passing an attacked square; the landing square is the legal filter's.
void Position::addCastling(int from, MoveList& out) const
{
    const Side side = at(from).side;
    const int home = homeSquare(side);
    const std::uint8_t shortRight = side == Side::Red ? kRedShort : kBlackShort;
    const std::uint8_t longRight = side == Side::Red ? kRedLong : kBlackLong;
    // Castling out of check is ruled out here for both wings, after the cheaper tests of square
    // and rights.
    if (from != home || !(castling_ & (shortRight | longRight)) || attacked(home, opposite(side)))
        return;
    const auto ownRook = [&](int sq) { return at(sq).kind == Kind::Rook && at(sq).side == side; };
    if ((castling_ & shortRight) && ownRook(home + 3) && at(home + 1).empty() && at(home + 2).empty()
        && !attacked(home + 1, opposite(side)))
        out.push({std::uint8_t(home), std::uint8_t(home + 2)});
    // The long side needs three empty squares, but only the one the king passes is tested for
    // attack: the square next to the rook may be attacked.
    if ((castling_ & longRight) && ownRook(home - 4) && at(home - 1).empty() && at(home - 2).empty()
        && at(home - 3).empty() && !attacked(home - 1, opposite(side)))
        out.push({std::uint8_t(home), std::uint8_t(home - 2)});
}

// Looks outwards from the square for an attacker of each kind instead of generating the enemy's
// moves, so addCastling can call it without recursion. The square itself may be empty or hold a
// piece of either side.
bool Position::attacked(int square, Side by) const
{
    const int r = rowOf(square);
    const int c = columnOf(square);
    const auto holds = [&](int row, int column, Kind kind) {
        if (!onBoard(row, column))
            return false;
        const Piece& p = at(squareAt(row, column));
        return p.kind == kind && p.side == by;
    };
    // A pawn attacks from the row behind the square, seen from its side.
    const int behind = r - forward(by);
    // For an attack by red on row 2, column 4, the pawns would stand on row 1, columns 3 and 5.
    if (holds(behind, c - 1, Kind::Pawn) || holds(behind, c + 1, Kind::Pawn))
        return true;
    for (Step s : kKnight) {
        if (holds(r + s.dr, c + s.dc, Kind::Knight))
            return true;
    }
    for (Step s : kAround) {
        if (holds(r + s.dr, c + s.dc, Kind::King))
            return true;
    }
    const auto ray = [&](std::span<const Step> steps, Kind slider) {
        for (Step s : steps) {
            int tr = r + s.dr;
            int tc = c + s.dc;
            // Walks to the first occupied square or off the board; holds() answers false for the
            // latter, so no bounds test is needed after the loop.
            while (onBoard(tr, tc) && at(squareAt(tr, tc)).empty()) {
                tr += s.dr;
                tc += s.dc;
            }
            if (holds(tr, tc, slider) || holds(tr, tc, Kind::Queen))
                return true;
        }
        return false;
    };
    return ray(kStraight, Kind::Rook) || ray(kDiagonal, Kind::Bishop);
}

bool Position::inCheck(Side side) const
{
    // A side without a king is never in check, which lets positions with missing kings be used.
    const int k = kingSquare(side);
    return k >= 0 && attacked(k, opposite(side));
}

void Position::pseudoMoves(MoveList& out) const
{
    out.size = 0;
    for (int sq = 0; sq < kSquares; ++sq) {
        if (!at(sq).empty() && at(sq).side == toMove_)
            addPieceMoves(sq, out);
    }
}

// Plays each pattern move on a copy and keeps those that leave the mover's king out of check.
// make() flips the side to move, so the mover is remembered beforehand, and unmake() must follow
// each try before the next one.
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

// Works for a piece of either side, whoever is to move; an empty or outside square gives an empty
// list.
MoveList Position::legalMovesFrom(int square) const
{
    MoveList out;
    if (square < 0 || square >= kSquares || at(square).empty())
        return out;
    Position own = *this;
    if (own.toMove_ != at(square).side) {
        // The other side's hints: its en passant chance is gone by its turn.
        own.toMove_ = at(square).side;
        own.enPassant_ = -1;
    }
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

// Turns a requested move into one the rules accept, or nothing. The piece must belong to the side
// to move.
std::optional<Move> Position::resolve(Move m) const
{
    if (m.from >= kSquares || m.to >= kSquares || at(m.from).empty() || at(m.from).side != toMove_)
        return std::nullopt;
    const Piece& p = at(m.from);
    const bool promotes = p.kind == Kind::Pawn && rowOf(m.to) == lastRow(p.side);
    // A promotion kind on an ordinary move is dropped, and a missing one on a promoting move
    // becomes a queen. A king or pawn as promotion stays as it is and fails the lookup below.
    if (!promotes)
        m.promotion = Kind::None;
    else if (m.promotion == Kind::None)
        m.promotion = Kind::Queen;
    if (legalMovesFrom(m.from).contains(m))
        return m;
    return std::nullopt;
}

// Judges the side to move: with no legal move it is mated if in check, otherwise stalemated.
Outcome Position::outcome() const
{
    MoveList moves;
    legalMoves(moves);
    if (moves.size > 0)
        return Outcome::Playing;
    return inCheck(toMove_) ? Outcome::Checkmated : Outcome::Stalemated;
}

} // namespace games::boards::chess::rules
