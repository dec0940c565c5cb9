// Setting a position up, playing and taking back moves, and counting the move tree.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <cstdlib>

namespace games::boards::xiangqi::rules {
namespace {

struct Placement {
    int origin;
    int square;
};

// The red half of the start with each piece's origin code; black mirrors it by rows, negated.
constexpr Placement kRedStart[16] = {
    {8, 4},   {17, 3},  {18, 5},  {25, 2},  {26, 6},  {33, 0},  {34, 8},  {41, 19},
    {42, 25}, {49, 1},  {50, 7},  {57, 35}, {58, 33}, {59, 31}, {60, 29}, {61, 27},
};

// Keeps the column and flips the row: square 19, row 2 column 1, becomes 64, row 7 column 1.
int mirrored(int square) { return squareAt(kRows - 1 - rowOf(square), columnOf(square)); }

} // namespace

// The sign is ignored, and a code outside the listed ones gives None, which fromWire relies on to
// refuse bad records.
Kind kindOfCode(int code)
{
    switch (std::abs(code)) {
    case 8: return Kind::General;
    case 17: case 18: return Kind::Advisor;
    case 25: case 26: return Kind::Elephant;
    case 33: case 34: return Kind::Chariot;
    case 41: case 42: return Kind::Cannon;
    case 49: case 50: return Kind::Horse;
    case 57: case 58: case 59: case 60: case 61: return Kind::Soldier;
    default: return Kind::None;
    }
}

// Zero counts as red, so check the code with kindOfCode first where it may be invalid.
Side sideOfCode(int code) { return code < 0 ? Side::Black : Side::Red; }

// Gives the first code of the kind; further copies follow it without a gap, which is what lets
// fromFen add the copy's number.
int codeOf(Kind kind, Side side)
{
    int code = 0;
    switch (kind) {
    case Kind::None: return 0;
    case Kind::General: code = 8; break;
    case Kind::Advisor: code = 17; break;
    case Kind::Elephant: code = 25; break;
    case Kind::Chariot: code = 33; break;
    case Kind::Cannon: code = 41; break;
    case Kind::Horse: code = 49; break;
    case Kind::Soldier: code = 57; break;
    }
    return side == Side::Red ? code : -code;
}

Position Position::start(Variant variant)
{
    Position p(variant);
    for (const Placement& at : kRedStart) {
        const Kind kind = kindOfCode(at.origin);
        const bool hidden = variant == Variant::FaceDown && kind != Kind::General;
        p.put(at.square, {kind, Side::Red, hidden, std::int8_t(at.origin)});
        p.put(mirrored(at.square), {kind, Side::Black, hidden, std::int8_t(-at.origin)});
    }
    return p;
}

// Unusable records are left out rather than failing the whole position, and their number goes to
// `skipped` when it isn't null. Of two records on one square the first wins.
Position Position::fromWire(std::span<const WireRecord> records, Side toMove, Variant variant, int* skipped)
{
    Position p(variant);
    p.toMove_ = toMove;
    int bad = 0;
    for (const WireRecord& r : records) {
        if (r.square < 0)
            continue; // captured
        const Kind kind = kindOfCode(r.face);
        // The range test must come before the board is read. Origin and face must agree in side
        // but not in kind: origin 57 with face 49 is a horse that started on a soldier's point. A
        // second general of one side is refused.
        if (kind == Kind::None || r.square >= kSquares || !p.at(r.square).empty() || kindOfCode(r.origin) == Kind::None
            || sideOfCode(r.origin) != sideOfCode(r.face)
            || (kind == Kind::General && p.generalSquare(sideOfCode(r.face)) >= 0)) {
            ++bad;
            continue;
        }
        // Only the face-down variant hides pieces, and never a general.
        const bool hidden = variant == Variant::FaceDown && !r.faceUp && kind != Kind::General;
        p.put(r.square, {kind, sideOfCode(r.face), hidden, std::int8_t(r.origin)});
    }
    if (skipped)
        *skipped = bad;
    return p;
}

void Position::put(int square, Piece piece)
{
    if (square < 0 || square >= kSquares)
        return;
    // general_ caches each general's square, so a general being overwritten is forgotten first.
    // The comparison leaves the cache alone when it already points elsewhere.
    const Piece old = board_[std::size_t(square)];
    if (old.kind == Kind::General && general_[int(old.side)] == square)
        general_[int(old.side)] = -1;
    board_[std::size_t(square)] = piece;
    if (piece.kind == Kind::General)
        general_[int(piece.side)] = square;
}

int Position::squareOfOrigin(int origin) const
{
    // Zero marks a piece without an origin code, and several may carry it, so it is never looked
    // up.
    if (origin == 0)
        return -1;
    for (int sq = 0; sq < kSquares; ++sq) {
        if (!at(sq).empty() && at(sq).origin == origin)
            return sq;
    }
    return -1;
}

// Plays the move without testing it for legality. The Undo keeps both pieces whole, so unmake can
// bring back a hidden flag and kind changed by a reveal. The revealed piece keeps its side and
// origin.
Undo Position::make(Move m, Kind reveal)
{
    const Undo undo{at(m.from), at(m.to)};
    Piece moving = undo.moved;
    // A general is never hidden, so no reveal makes one.
    if (moving.hidden && reveal != Kind::None && reveal != Kind::General) {
        moving.hidden = false;
        moving.kind = reveal;
    }
    board_[m.to] = moving;
    board_[m.from] = Piece{};
    if (moving.kind == Kind::General)
        general_[int(moving.side)] = m.to;
    // Taking a general is possible among untested moves, so its cached square is cleared to match
    // the board.
    if (undo.captured.kind == Kind::General)
        general_[int(undo.captured.side)] = -1;
    toMove_ = opposite(toMove_);
    return undo;
}

// Moves must be taken back in reverse order, each with its own Undo, because both squares are
// overwritten without looking at what they hold.
void Position::unmake(Move m, const Undo& undo)
{
    board_[m.from] = undo.moved;
    board_[m.to] = undo.captured;
    if (undo.moved.kind == Kind::General)
        general_[int(undo.moved.side)] = m.from;
    if (undo.captured.kind == Kind::General)
        general_[int(undo.captured.side)] = m.to;
    toMove_ = opposite(toMove_);
}

std::uint64_t Position::perft(int depth)
{
    if (depth <= 0)
        return 1;
    MoveList moves;
    legalMoves(moves);
    // One ply from the end the list's length is the count, so the last moves needn't be played.
    if (depth == 1)
        return std::uint64_t(moves.size);
    std::uint64_t nodes = 0;
    for (const Move& m : moves) {
        // Plays on this position itself; the paired unmake leaves it as it was when the count
        // returns.
        const Undo u = make(m);
        nodes += perft(depth - 1);
        unmake(m, u);
    }
    return nodes;
}

} // namespace games::boards::xiangqi::rules
