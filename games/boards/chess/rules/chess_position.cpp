// Setting a chess position up with its rights, playing and taking back moves, counting trees.
#include "games/boards/chess/rules/chess_rules.h"

#include <cstdlib>

namespace games::boards::chess::rules {
namespace {

struct Placement {
    int origin;
    int square;
};

// Red's pieces at the start with their origin codes; black mirrors them by rows, negated.
constexpr Placement kRedStart[16] = {
    {8, 4},  {16, 3}, {24, 0}, {25, 7}, {32, 2}, {33, 5}, {40, 1}, {41, 6},
    {48, 8}, {49, 9}, {50, 10}, {51, 11}, {52, 12}, {53, 13}, {54, 14}, {55, 15},
};

// Keeps the column and flips the row: square 4 becomes 60 and 8 becomes 48.
int mirrored(int square) { return squareAt(kSize - 1 - rowOf(square), columnOf(square)); }

// The rights a move from or onto a square leaves: a king or rook leaving home loses them, and
// so does a rook taken at home.
std::uint8_t rightsKeptBy(int square)
{
    switch (square) {
    case 4: return std::uint8_t(kAllCastling & ~(kRedShort | kRedLong));
    case 0: return std::uint8_t(kAllCastling & ~kRedLong);
    case 7: return std::uint8_t(kAllCastling & ~kRedShort);
    case 60: return std::uint8_t(kAllCastling & ~(kBlackShort | kBlackLong));
    case 56: return std::uint8_t(kAllCastling & ~kBlackLong);
    case 63: return std::uint8_t(kAllCastling & ~kBlackShort);
    default: return kAllCastling;
    }
}

bool holds(const Position& p, int square, Kind kind, Side side)
{
    return p.at(square).kind == kind && p.at(square).side == side;
}

} // namespace

Position Position::start()
{
    Position p;
    for (const Placement& at : kRedStart) {
        const Kind kind = kindOfCode(at.origin);
        p.put(at.square, {kind, Side::Red, std::int8_t(at.origin)});
        p.put(mirrored(at.square), {kind, Side::Black, std::int8_t(-at.origin)});
    }
    // Set directly, without setCastling's checks, because the kings and rooks have just been put
    // at home.
    p.castling_ = kAllCastling;
    return p;
}

// Builds a position from server records. The face code gives the kind shown and the origin code
// the piece's identity, so a promoted pawn may come as face 16 with origin 50. Bad records are
// left out and counted, not fatal.
Position Position::fromWire(std::span<const WireRecord> records, Side toMove, std::uint8_t castling, int enPassant,
                            int* skipped)
{
    Position p;
    p.toMove_ = toMove;
    int bad = 0;
    for (const WireRecord& r : records) {
        if (r.square < 0)
            continue; // captured
        const Kind kind = kindOfCode(r.face);
        // The first record on a square wins, as does a side's first king. The origin must be a
        // known code of the face's colour, which also keeps it within the int8 it is stored in.
        if (kind == Kind::None || r.square >= kSquares || !p.at(r.square).empty() || kindOfCode(r.origin) == Kind::None
            || sideOfCode(r.origin) != sideOfCode(r.face)
            || (kind == Kind::King && p.kingSquare(sideOfCode(r.face)) >= 0)) {
            ++bad;
            continue;
        }
        p.put(r.square, {kind, sideOfCode(r.face), std::int8_t(r.origin)});
    }
    // Both setters check against the board, and setEnPassant against the side to move too, so they
    // must come after the pieces.
    p.setCastling(castling);
    p.setEnPassant(enPassant);
    if (skipped)
        *skipped = bad;
    return p;
}

// Keeps a requested right only while the king and that wing's rook stand at home; the rest are
// dropped silently.
void Position::setCastling(std::uint8_t rights)
{
    std::uint8_t kept = 0;
    const auto keep = [&](std::uint8_t right, int king, int rook, Side side) {
        if ((rights & right) && holds(*this, king, Kind::King, side) && holds(*this, rook, Kind::Rook, side))
            kept |= right;
    };
    keep(kRedShort, 4, 7, Side::Red);
    keep(kRedLong, 4, 0, Side::Red);
    keep(kBlackShort, 60, 63, Side::Black);
    keep(kBlackLong, 60, 56, Side::Black);
    castling_ = kept;
}

// Works out the rights from where the pieces stand, for a position that comes without them. The
// origin must fit the corner: rook 24 standing on square 7 gives red no short right. Origin 0 has
// no identity and is accepted.
std::uint8_t Position::homeCastling() const
{
    const auto home = [&](int square, int origin) {
        const Piece& p = at(square);
        return !p.empty() && (p.origin == 0 || p.origin == origin);
    };
    std::uint8_t rights = 0;
    if (home(4, 8)) {
        rights |= home(7, 25) ? kRedShort : 0;
        rights |= home(0, 24) ? kRedLong : 0;
    }
    if (home(60, -8)) {
        rights |= home(63, -25) ? kBlackShort : 0;
        rights |= home(56, -24) ? kBlackLong : 0;
    }
    // The kinds and sides are checked by setCastling.
    Position check = *this;
    check.setCastling(rights);
    return check.castling_;
}

// Keeps the square only if a double step could just have passed it; otherwise there is no en
// passant. The side to move must be set before.
void Position::setEnPassant(int square)
{
    enPassant_ = -1;
    if (square < 0 || square >= kSquares || !at(square).empty())
        return;
    // Red's double step passes row 2 and leaves black to move; black's passes row 5.
    const int row = rowOf(square);
    const Side mover = row == 2 ? Side::Red : Side::Black;
    if ((row != 2 && row != 5) || toMove_ == mover)
        return;
    const int step = mover == Side::Red ? kSize : -kSize;
    // For red's step over square 20 with black to move, the pawn must stand on 28 and its start,
    // 12, must be empty.
    if (holds(*this, square + step, Kind::Pawn, mover) && at(square - step).empty())
        enPassant_ = square;
}

// Expects the position after the move, with the pawn already on `to`. A step from 12 to 28 gives
// (12 + 28) / 2 = 20; anything but a double pawn step gives -1.
int Position::enPassantAfter(int from, int to) const
{
    if (from < 0 || from >= kSquares || to < 0 || to >= kSquares)
        return -1;
    if (at(to).kind != Kind::Pawn || std::abs(to - from) != 2 * kSize || columnOf(from) != columnOf(to))
        return -1;
    return (from + to) / 2;
}

void Position::put(int square, Piece piece)
{
    if (square < 0 || square >= kSquares)
        return;
    const Piece old = board_[std::size_t(square)];
    // The king's square is forgotten only if it is this one, so a king already placed elsewhere
    // keeps its record when an old square is overwritten.
    if (old.kind == Kind::King && king_[int(old.side)] == square)
        king_[int(old.side)] = -1;
    board_[std::size_t(square)] = piece;
    if (piece.kind == Kind::King)
        king_[int(piece.side)] = square;
}

// Origin codes are signed, so -24 finds black's rook and 24 red's. Origin 0 may be shared by
// several pieces and finds none.
int Position::squareOfOrigin(int origin) const
{
    if (origin == 0)
        return -1;
    for (int sq = 0; sq < kSquares; ++sq) {
        if (!at(sq).empty() && at(sq).origin == origin)
            return sq;
    }
    return -1;
}

// Plays a move without testing that it is legal and returns what unmake() needs to take it back.
Undo Position::make(Move m)
{
    Undo undo{at(m.from), at(m.to), std::int8_t(at(m.to).empty() ? -1 : m.to), castling_, std::int8_t(enPassant_)};
    Piece moving = undo.moved;
    const int r = rowOf(m.from);
    // A pawn that changes column onto an empty square can only be taking en passant. From 36 to 43
    // the captured pawn stands on row 4, column 3, which is square 35.
    if (moving.kind == Kind::Pawn && columnOf(m.from) != columnOf(m.to) && at(m.to).empty()) {
        // En passant: the pawn beside the mover's square, behind the target.
        const int behind = squareAt(r, columnOf(m.to));
        if (holds(*this, behind, Kind::Pawn, opposite(moving.side))) {
            undo.captured = at(behind);
            undo.capturedSquare = std::int8_t(behind);
            board_[std::size_t(behind)] = Piece{};
        }
    }
    // Only the kind changes, so the piece keeps its pawn's origin code; undo.moved still holds the
    // pawn. A missing or impossible choice becomes a queen.
    if (moving.kind == Kind::Pawn && rowOf(m.to) == (moving.side == Side::Red ? kSize - 1 : 0))
        moving.kind = m.promotion == Kind::None || m.promotion == Kind::King || m.promotion == Kind::Pawn ? Kind::Queen
                                                                                                           : m.promotion;
    // A king moving two columns is castling, and the rook lands on the square it passed: king 4 to
    // 6 brings the rook from 7 to 5, king 60 to 58 from 56 to 59.
    if (moving.kind == Kind::King && rowOf(m.to) == r && std::abs(columnOf(m.to) - columnOf(m.from)) == 2) {
        const int rookFrom = squareAt(r, m.to > m.from ? kSize - 1 : 0);
        const int rookTo = m.to > m.from ? m.from + 1 : m.from - 1;
        if (holds(*this, rookFrom, Kind::Rook, moving.side) && at(rookTo).empty()) {
            board_[std::size_t(rookTo)] = at(rookFrom);
            board_[std::size_t(rookFrom)] = Piece{};
            undo.rookFrom = std::int8_t(rookFrom);
            undo.rookTo = std::int8_t(rookTo);
        }
    }
    board_[m.to] = moving;
    board_[m.from] = Piece{};
    if (moving.kind == Kind::King)
        king_[int(moving.side)] = m.to;
    if (undo.captured.kind == Kind::King)
        king_[int(undo.captured.side)] = -1;
    // Both ends count: a rook going from 7 to take on 63 ends red's short right and black's short
    // right at once.
    castling_ &= rightsKeptBy(m.from) & rightsKeptBy(m.to);
    // Set after every double step, whether or not an enemy pawn stands ready to take.
    enPassant_ = moving.kind == Kind::Pawn && std::abs(m.to - m.from) == 2 * kSize ? (m.from + m.to) / 2 : -1;
    toMove_ = opposite(toMove_);
    return undo;
}

// Takes back the latest move; `undo` must be the one make() returned for it, and nested moves must
// be undone in reverse order.
void Position::unmake(Move m, const Undo& undo)
{
    toMove_ = opposite(toMove_);
    castling_ = undo.castling;
    enPassant_ = undo.enPassant;
    if (undo.rookFrom >= 0) {
        board_[std::size_t(undo.rookFrom)] = at(undo.rookTo);
        board_[std::size_t(undo.rookTo)] = Piece{};
    }
    // The target is cleared before the captured piece returns, since the two squares are usually
    // the same; after en passant they differ and the target stays empty.
    board_[m.to] = Piece{};
    board_[m.from] = undo.moved;
    if (undo.capturedSquare >= 0)
        board_[std::size_t(undo.capturedSquare)] = undo.captured;
    if (undo.moved.kind == Kind::King)
        king_[int(undo.moved.side)] = m.from;
    if (undo.captured.kind == Kind::King)
        king_[int(undo.captured.side)] = undo.capturedSquare;
}

// Counts the move sequences of the given length, a check on the generator: from the start, 20 at
// depth 1 and 400 at depth 2. The position is changed on the way and restored by the end.
std::uint64_t Position::perft(int depth)
{
    if (depth <= 0)
        return 1;
    MoveList moves;
    legalMoves(moves);
    // The last level needs no playing out, as the number of legal moves is already the count.
    if (depth == 1)
        return std::uint64_t(moves.size);
    std::uint64_t nodes = 0;
    for (const Move& m : moves) {
        const Undo u = make(m);
        nodes += perft(depth - 1);
        unmake(m, u);
    }
    return nodes;
}

} // namespace games::boards::chess::rules
