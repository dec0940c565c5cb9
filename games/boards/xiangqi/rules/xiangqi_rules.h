#pragma once

// Xiangqi's rules, shared by the table's move hints and the demo server's bot. Plain C++.
//
// Squares are row * 9 + column: row 0 is red's back row (the red general starts on 4), rows 0..4
// red's half, 5..9 black's; the palaces are columns 3..5 of rows 0..2 and 7..9. Pieces carry
// their wire identity (the origin code: red positive, black negative; general 8, advisors 17/18,
// elephants 25/26, chariots 33/34, cannons 41/42, horses 49/50, soldiers 57..61).
//
//   Position p = Position::start();                  // or fromWire(records, side), fromFen(text)
//   MoveList moves; p.legalMoves(moves);             // every legal move of the side to move
//   p.legalMovesFrom(square)                         // a piece's hints, whichever side it is
//   Undo u = p.make(m); ... p.unmake(m, u);          // search; p.play(m) keeps the move
//   p.inCheck(side), p.outcome()                     // no legal move loses, mate or stalemate
//
// The face-down variant (Variant::FaceDown): every piece but the generals starts hidden on the
// standard squares and moves as the piece of its square until it moves; moving reveals it as
// the kind the server names: p.play(m, movedReveal(p, m, pairs)). Its elephants go two steps
// diagonally anywhere (the river too) and a revealed advisor one step diagonally anywhere.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace games::boards::xiangqi::rules {

inline constexpr int kRows = 10;
inline constexpr int kColumns = 9;
inline constexpr int kSquares = kRows * kColumns;

enum class Side : std::uint8_t { Red = 0, Black = 1 };
enum class Kind : std::uint8_t { None = 0, General, Advisor, Elephant, Chariot, Cannon, Horse, Soldier };
enum class Variant : std::uint8_t { Plain, FaceDown };

constexpr Side opposite(Side s) { return s == Side::Red ? Side::Black : Side::Red; }
constexpr int rowOf(int square) { return square / kColumns; }
constexpr int columnOf(int square) { return square % kColumns; }
constexpr int squareAt(int row, int column) { return row * kColumns + column; }
constexpr bool onBoard(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }
bool inPalace(int square);

// The kind and side a wire code names; Kind::None for a code that names no piece.
Kind kindOfCode(int code);
Side sideOfCode(int code);
// The first wire code of a kind (general 8, advisor 17, ..., soldier 57), negated for black.
int codeOf(Kind kind, Side side);

struct Piece {
    Kind kind = Kind::None; // for a hidden piece: the kind it moves as (its square's)
    Side side = Side::Red;
    bool hidden = false;
    std::int8_t origin = 0; // wire identity, 0 when unknown
    bool empty() const { return kind == Kind::None; }
    bool operator==(const Piece&) const = default;
};

struct Move {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    bool operator==(const Move&) const = default;
};

// What make() needs to take a move back.
struct Undo {
    Piece moved;
    Piece captured;
};

// Room for any real position (no side has more than about 120 moves); a board made up by a
// faulty server may hold more, and those beyond the room are dropped.
struct MoveList {
    std::array<Move, 200> moves{};
    int size = 0;
    void push(Move m)
    {
        if (size < int(moves.size()))
            moves[std::size_t(size++)] = m;
    }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + size; }
    bool contains(Move m) const;
};

// One piece of the board block: origin code, face code, square (negative: captured), face up.
struct WireRecord {
    int origin = 0;
    int face = 0;
    int square = -1;
    bool faceUp = true;
};

// A reveal pair of the server's move: the origin code of a piece and the face code it shows.
struct Reveal {
    int origin = 0;
    int face = 0;
};

enum class Outcome : std::uint8_t { Playing, Checkmated, Stalemated };

class Position {
public:
    Position() = default;
    explicit Position(Variant variant) : variant_(variant) {}

    // The standard start, red to move; in the face-down variant all but the generals hidden.
    static Position start(Variant variant = Variant::Plain);
    // Rows from black's back row down, files from column 0; "w" or "r" red to move, "b" black.
    // Letters: K general, A advisor, B/E elephant, N/H horse, R chariot, C cannon, P soldier.
    static std::optional<Position> fromFen(std::string_view fen, Variant variant = Variant::Plain);
    // The server's board block. Captured pieces are left out; a record with an unknown code, a
    // square off the board or on a taken square, or a second general of a side is skipped and
    // counted in `skipped`.
    static Position fromWire(std::span<const WireRecord> records, Side toMove, Variant variant, int* skipped = nullptr);
    std::string fen() const;

    Variant variant() const { return variant_; }
    Side toMove() const { return toMove_; }
    void setToMove(Side side) { toMove_ = side; }
    const Piece& at(int square) const { return board_[std::size_t(square)]; }
    // Puts a piece on a square (an empty piece clears it); for hand-set positions.
    void put(int square, Piece piece);
    // The square of the general of `side`, -1 when it has none.
    int generalSquare(Side side) const { return general_[int(side)]; }
    // The square of the piece with this origin code, -1 when none: codes compare exactly.
    int squareOfOrigin(int origin) const;

    // Moves by the pieces' own rules, ignoring checks.
    void pseudoMoves(MoveList& out) const;
    void legalMoves(MoveList& out) const;
    // The legal moves of the piece on `square` as if its side were to move: a table shows the
    // hints of either side's pieces.
    MoveList legalMovesFrom(int square) const;
    bool isLegal(Move m) const;

    // Whether the general of `side` is attacked, facing the other general included.
    bool inCheck(Side side) const;
    // Whether a piece of `by` could take on `square` (the generals' facing counts).
    bool attacked(int square, Side by) const;
    Outcome outcome() const;

    // Plays a pseudo-legal move; a hidden piece that moves turns face up as `reveal`. Without
    // a reveal it stays hidden and moves as before (what a search that cannot know assumes).
    Undo make(Move m, Kind reveal = Kind::None);
    void unmake(Move m, const Undo& undo);
    void play(Move m, Kind reveal = Kind::None) { make(m, reveal); }

    // Leaf positions `depth` moves deep.
    std::uint64_t perft(int depth);

private:
    void addPieceMoves(int from, MoveList& out) const;
    bool reaches(int from, int to) const;

    std::array<Piece, kSquares> board_{};
    std::array<int, 2> general_{-1, -1};
    Side toMove_ = Side::Red;
    Variant variant_ = Variant::Plain;
};

// The kind the moving piece of `m` is revealed as by the reveal pairs of the server's move,
// Kind::None when no pair is its own. Pieces are matched by their exact origin code. With a
// capture and one pair, the pair is the captured piece's when it names that piece, else the
// moved piece's; with two, the first is the moved piece's and the second the captured piece's,
// and neither counts unless the second names the captured piece. A face code of another side
// or of no piece reveals nothing.
Kind movedReveal(const Position& before, Move m, std::span<const Reveal> pairs);

} // namespace games::boards::xiangqi::rules
