#pragma once

// Chess rules, shared by the chess table's hints and the demo server's bot. Plain C++.
//
// Squares are row * 8 + column: row 0 is red's (white's) back row, with its king on 4 and its
// pawns on row 1 moving up; black's king starts on 60. Pieces carry their wire identity (the
// origin code: red positive, black negative; king 8, queen 16, rooks 24/25, bishops 32/33,
// knights 40/41, pawns 48..55). The castling rights and the en passant square belong to the
// position, so a table rebuilds them with the board from a snapshot.
//
//   Position p = Position::start();                 // or fromWire(records, side, rights, ep)
//   MoveList moves; p.legalMoves(moves);            // castling, en passant, promotions
//   p.legalMovesFrom(square)                        // a piece's hints, whichever side it is
//   Undo u = p.make(m); ... p.unmake(m, u);         // p.play(m) keeps the move; the undo
//                                                   // names a castling's rook squares and
//                                                   // the square of the piece taken
//   p.inCheck(side), p.outcome()                    // checkmate loses, stalemate draws
//   promotionCode(Kind::Queen) == 16                // the code a promoting "PLAY" carries

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace games::boards::chess::rules {

inline constexpr int kSize = 8;
inline constexpr int kSquares = kSize * kSize;

enum class Side : std::uint8_t { Red = 0, Black = 1 };
enum class Kind : std::uint8_t { None = 0, King, Queen, Rook, Bishop, Knight, Pawn };

constexpr Side opposite(Side s) { return s == Side::Red ? Side::Black : Side::Red; }
constexpr int rowOf(int square) { return square / kSize; }
constexpr int columnOf(int square) { return square % kSize; }
constexpr int squareAt(int row, int column) { return row * kSize + column; }
constexpr bool onBoard(int row, int column) { return row >= 0 && row < kSize && column >= 0 && column < kSize; }

// The kind and side a wire code names; Kind::None for a code that names no piece.
Kind kindOfCode(int code);
Side sideOfCode(int code);
// The first wire code of a kind (king 8, queen 16, rook 24, ...), negated for black.
int codeOf(Kind kind, Side side);

// The promotion codes of "PLAY", the same for both sides: 16 queen, 24 rook, 32 bishop,
// 40 knight. 0 for any other kind; Kind::None for any other code.
int promotionCode(Kind kind);
Kind promotionKind(int code);

// Castling rights, a bit each.
enum Castling : std::uint8_t {
    kRedShort = 1,
    kRedLong = 2,
    kBlackShort = 4,
    kBlackLong = 8,
    kAllCastling = 15,
};

struct Piece {
    Kind kind = Kind::None;
    Side side = Side::Red;
    std::int8_t origin = 0; // wire identity, 0 when unknown; a promoted pawn keeps its own
    bool empty() const { return kind == Kind::None; }
    bool operator==(const Piece&) const = default;
};

struct Move {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    Kind promotion = Kind::None;
    bool operator==(const Move&) const = default;
};

// What make() needs to take a move back.
struct Undo {
    Piece moved;
    Piece captured;
    std::int8_t capturedSquare = -1;
    std::uint8_t castling = 0;
    std::int8_t enPassant = -1;
    std::int8_t rookFrom = -1; // a castling's rook, -1 for any other move
    std::int8_t rookTo = -1;
};

// Room for any real position (none has more than 218 moves); a board made up by a faulty
// server may hold more, and those beyond the room are dropped.
struct MoveList {
    std::array<Move, 256> moves{};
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

// One piece of the board block: origin code, face code, square (negative: captured).
struct WireRecord {
    int origin = 0;
    int face = 0;
    int square = -1;
};

enum class Outcome : std::uint8_t { Playing, Checkmated, Stalemated };

class Position {
public:
    static Position start();
    // Standard FEN: pieces, side ("w" red), castling ("KQkq" or "-"), en passant ("e3" or "-").
    static std::optional<Position> fromFen(std::string_view fen);
    // The server's board block with the rights the table keeps. Captured pieces are left out;
    // a record with an unknown code, a square off the board or on a taken square, or a second
    // king of a side is skipped and counted in `skipped`. Rights without their king and rook are dropped, and an
    // en passant square that no double step can have made.
    static Position fromWire(std::span<const WireRecord> records, Side toMove, std::uint8_t castling,
                             int enPassant, int* skipped = nullptr);
    std::string fen() const;

    // The rights of every king and rook still on its start square (with its start origin code
    // where the pieces carry one): what a table without a match record can assume.
    std::uint8_t homeCastling() const;
    // The en passant square that a last move from -> to leaves (-1 unless a pawn's double step).
    int enPassantAfter(int from, int to) const;

    Side toMove() const { return toMove_; }
    void setToMove(Side side) { toMove_ = side; }
    std::uint8_t castling() const { return castling_; }
    void setCastling(std::uint8_t rights);
    // The square a pawn passed with its double step, -1 when none.
    int enPassant() const { return enPassant_; }
    void setEnPassant(int square);
    const Piece& at(int square) const { return board_[std::size_t(square)]; }
    void put(int square, Piece piece);
    int kingSquare(Side side) const { return king_[int(side)]; }
    // The square of the piece with this origin code, -1 when none: codes compare exactly.
    int squareOfOrigin(int origin) const;

    void pseudoMoves(MoveList& out) const;
    void legalMoves(MoveList& out) const;
    // The legal moves of the piece on `square` as if its side were to move.
    MoveList legalMovesFrom(int square) const;
    // The legal move a table's move means, none when it is illegal: a promotion without a
    // kind is a queen's, a kind given to a move that promotes nothing is dropped.
    std::optional<Move> resolve(Move m) const;
    bool isLegal(Move m) const { return resolve(m).has_value(); }

    bool inCheck(Side side) const;
    bool attacked(int square, Side by) const;
    Outcome outcome() const;

    // Plays a move: a king's two-column step takes its rook along, a pawn's diagonal step onto
    // an empty square takes the pawn behind it, and a pawn on the last row becomes the
    // promotion's kind (a queen when none is given).
    Undo make(Move m);
    void unmake(Move m, const Undo& undo);
    void play(Move m) { make(m); }

    std::uint64_t perft(int depth);

private:
    void addPieceMoves(int from, MoveList& out) const;
    void addCastling(int from, MoveList& out) const;

    std::array<Piece, kSquares> board_{};
    std::array<int, 2> king_{-1, -1};
    Side toMove_ = Side::Red;
    std::uint8_t castling_ = 0;
    int enPassant_ = -1;
};

} // namespace games::boards::chess::rules
