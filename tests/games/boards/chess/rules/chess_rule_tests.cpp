// Each chess rule on a hand-set position: castling, en passant, promotion, pins and checks,
// the end of a match, the rights kept in the position and the board block from the wire.
#include "games/boards/chess/rules/chess_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace games::boards::chess::rules {
namespace {

// "e4" -> 28.
int sq(const char* name) { return squareAt(name[1] - '1', name[0] - 'a'); }

// Reports bad text as a test failure but still returns a default position, so a table-driven test
// goes on to its other cases.
Position fen(const char* text)
{
    std::optional<Position> p = Position::fromFen(text);
    if (!p)
        ADD_FAILURE() << "bad FEN " << text;
    return p.value_or(Position{});
}

// Sorted, so that a comparison does not depend on the order in which the generator emits moves. A
// promoting pawn would list its target once for each kind, so compare only pieces that do not
// promote.
std::vector<int> targets(const Position& p, const char* from)
{
    std::vector<int> out;
    for (const Move& m : p.legalMovesFrom(sq(from)))
        out.push_back(m.to);
    std::sort(out.begin(), out.end());
    return out;
}

// Sorted by square number like targets(), so a case may name its squares in whatever order reads
// best.
std::vector<int> squares(std::initializer_list<const char*> names)
{
    std::vector<int> out;
    for (const char* n : names)
        out.push_back(sq(n));
    std::sort(out.begin(), out.end());
    return out;
}

// One piece on one position with all the squares it may go to. An empty list means that the piece
// has no legal move.
struct TargetCase {
    const char* rule;
    const char* fen;
    const char* from;
    // An initializer_list does not own its elements. The cases live in a namespace-scope table,
    // which keeps the arrays behind these lists alive for the whole run.
    std::initializer_list<const char*> expected;
};

// Castling is written as the king's own two-column step, so e1 to g1 or c1 stands for it. With a
// rook on f8, f1 is attacked: the king loses f1 and f2, and also g1, because it would pass over
// f1. With a rook on b8 only b1 is attacked, which the king does not cross, so c1 stays.
const TargetCase kTargetCases[] = {
    {"castling both ways", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1", {"c1", "d1", "f1", "g1", "d2", "e2", "f2"}},
    {"no castling without the right", "r3k2r/8/8/8/8/8/8/R3K2R w Kkq -", "e1", {"d1", "f1", "g1", "d2", "e2", "f2"}},
    {"not out of check", "4k3/4r3/8/8/8/8/8/R3K2R w KQ -", "e1", {"d1", "f1", "d2", "f2"}},
    {"not through an attacked square", "4kr2/8/8/8/8/8/8/R3K2R w KQ -", "e1", {"c1", "d1", "d2", "e2"}},
    {"not into check", "4k1r1/8/8/8/8/8/8/R3K2R w KQ -", "e1", {"c1", "d1", "f1", "d2", "e2", "f2"}},
    {"the rook's path may be attacked beyond the king's", "1r2k3/8/8/8/8/8/8/R3K3 w Q -", "e1", {"c1", "d1", "f1", "d2", "e2", "f2"}},
    {"every square between must be empty", "4k3/8/8/8/8/8/8/RN2K3 w Q -", "e1", {"d1", "f1", "d2", "e2", "f2"}},
    {"black castles on its row", "r3k2r/8/8/8/8/8/8/4K3 b kq -", "e8", {"c8", "d8", "f8", "g8", "d7", "e7", "f7"}},
    {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5", {"d6", "e6"}},
    {"not when taking both pawns off the row bares the king", "8/8/8/K2pP2r/8/8/8/4k3 w - d6", "e5", {"e6"}},
    {"a pawn's first step may be double", "4k3/8/8/8/8/8/4P3/4K3 w - -", "e2", {"e3", "e4"}},
    {"a piece two ahead allows the single step only", "4k3/8/8/8/4n3/8/4P3/4K3 w - -", "e2", {"e3"}},
    {"a piece right ahead blocks both", "4k3/8/8/8/8/4n3/4P3/4K3 w - -", "e2", {}},
    {"a pawn on the a-file never takes on the h-file", "4k3/8/8/8/8/7n/P7/4K3 w - -", "a2", {"a3", "a4"}},
    {"a pinned knight stays", "4k3/4r3/8/8/8/8/4N3/4K3 w - -", "e2", {}},
    {"a pinned rook moves along the pin", "4k3/4r3/8/8/8/8/4R3/4K3 w - -", "e2", {"e3", "e4", "e5", "e6", "e7"}},
    {"a king never steps next to the other king", "8/8/8/3k4/8/3K4/8/8 w - -", "d3", {"c2", "d2", "e2", "c3", "e3"}},
    {"a rook on an empty board", "8/8/8/8/3R4/8/k7/7K w - -", "d4",
     {"d1", "d2", "d3", "d5", "d6", "d7", "d8", "a4", "b4", "c4", "e4", "f4", "g4", "h4"}},
    {"a knight in the corner", "k7/8/8/8/8/8/8/N6K w - -", "a1", {"b3", "c2"}},
};

TEST(ChessRules, EachPieceGoesWhereItsRuleSays)
{
    // The FEN's side letter need not match the piece asked about, but in these cases it does; the
    // rule's text names the case that failed.
    for (const TargetCase& c : kTargetCases)
        EXPECT_EQ(targets(fen(c.fen), c.from), squares(c.expected)) << c.rule;
}

TEST(ChessRules, AnEnPassantChanceLastsOneMove)
{
    Position p = fen("4k3/8/8/8/3p4/8/4P3/4K3 w - -");
    p.play({std::uint8_t(sq("e2")), std::uint8_t(sq("e4"))});
    // The target is the square passed over, not the one landed on: e2 is 12, e4 is 28, and e3
    // between them is 20.
    EXPECT_EQ(p.enPassant(), sq("e3"));
    EXPECT_EQ(targets(p, "d4"), squares({"d3", "e3"}));
    // Taking it takes the pawn behind the target square.
    Position taken = p;
    // Played on a copy, so p still holds the chance that the moves below let lapse.
    taken.play({std::uint8_t(sq("d4")), std::uint8_t(sq("e3"))});
    EXPECT_TRUE(taken.at(sq("e4")).empty());
    EXPECT_EQ(taken.at(sq("e3")).kind, Kind::Pawn);
    // Any other move ends the chance.
    p.play({std::uint8_t(sq("e8")), std::uint8_t(sq("d8"))});
    // A red move follows black's king move so that it is black's turn again. The pawn on d4 is
    // then asked under the same conditions as before, with only the chance gone.
    p.play({std::uint8_t(sq("e1")), std::uint8_t(sq("d1"))});
    EXPECT_EQ(p.enPassant(), -1);
    EXPECT_EQ(targets(p, "d4"), squares({"d3"}));
}

TEST(ChessRules, PromotionsOfferFourKindsAndKeepThePawnsIdentity)
{
    const Position p = fen("3r4/4P3/8/8/8/8/8/k3K3 w - -");
    EXPECT_EQ(p.legalMovesFrom(sq("e7")).size, 8); // four on e8, four taking on d8
    Position q = p;
    // Read from the position instead of written as a number, since the FEN reader gives out the
    // origins and the test needs only that it stays the same.
    const int origin = q.at(sq("e7")).origin;
    const Move toRook{std::uint8_t(sq("e7")), std::uint8_t(sq("d8")), Kind::Rook};
    const Undo u = q.make(toRook);
    // Piece equality covers kind, side and origin, so the new rook must still carry the pawn's
    // origin.
    EXPECT_EQ(q.at(sq("d8")), (Piece{Kind::Rook, Side::Red, std::int8_t(origin)}));
    q.unmake(toRook, u);
    EXPECT_EQ(q.fen(), p.fen());
    // The table's move: no kind means a queen, a kind on a plain move is dropped.
    EXPECT_EQ(p.resolve({std::uint8_t(sq("e7")), std::uint8_t(sq("e8"))}),
              (std::optional<Move>{Move{std::uint8_t(sq("e7")), std::uint8_t(sq("e8")), Kind::Queen}}));
    // The knight asked for on a king's step is dropped and the move stands, so callers may pass on
    // a kind without first checking whether the move promotes.
    EXPECT_EQ(p.resolve({std::uint8_t(sq("e1")), std::uint8_t(sq("f1")), Kind::Knight}),
              (std::optional<Move>{Move{std::uint8_t(sq("e1")), std::uint8_t(sq("f1"))}}));
    EXPECT_FALSE(p.resolve({std::uint8_t(sq("e1")), std::uint8_t(sq("d1"))})); // into the rook's file
    // A backward pawn move is refused even though both squares are on the board: resolve() answers
    // only with moves that are legal for the side to move.
    EXPECT_FALSE(p.resolve({std::uint8_t(sq("e7")), std::uint8_t(sq("e6"))}));
    EXPECT_FALSE(p.resolve({std::uint8_t(sq("d8")), std::uint8_t(sq("d1"))})); // black's rook on red's turn
}

TEST(ChessRules, CastlingMovesTheRookAndEndsTheRights)
{
    Position p = fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    const std::string before = p.fen();
    // Only the king's step is given; make() has to bring the rook from h1 to f1 by itself.
    const Move shortCastle{std::uint8_t(sq("e1")), std::uint8_t(sq("g1"))};
    const Undo u = p.make(shortCastle);
    EXPECT_EQ(p.at(sq("f1")).kind, Kind::Rook);
    EXPECT_TRUE(p.at(sq("h1")).empty());
    // Red loses both rights at once because its king moved, while black's two are untouched.
    EXPECT_EQ(p.castling(), kBlackShort | kBlackLong);
    p.unmake(shortCastle, u);
    // The text includes the side to move and the rights, so this also proves that unmake restores
    // both and not just the pieces.
    EXPECT_EQ(p.fen(), before);
    // A rook's move ends its side only; a rook taken at home ends the other's.
    p.play({std::uint8_t(sq("a1")), std::uint8_t(sq("a8"))});
    // One move ends two rights: red's long one because the a1 rook left home, and black's long one
    // because the a8 rook was taken there.
    EXPECT_EQ(p.castling(), kRedShort | kBlackShort);
}

TEST(ChessRules, ChecksAreAnsweredOnly)
{
    // The bishop on a5 checks along b4, c3 and d2. The rook can answer only by taking it, and the
    // king may not step to d2. The FEN still grants the long castling right, but c1 must be
    // missing because a king in check cannot castle.
    const Position p = fen("4k3/8/8/b7/8/8/8/R3K3 w Q -");
    EXPECT_TRUE(p.inCheck(Side::Red));
    MoveList moves;
    p.legalMoves(moves);
    std::vector<std::pair<int, int>> got;
    for (const Move& m : moves)
        got.push_back({m.from, m.to});
    std::sort(got.begin(), got.end());
    // Not sorted by the code, so the pairs must be written in square order: a1 is 0 and e1 is 4,
    // whose targets run 3, 5, 12, 13.
    const std::vector<std::pair<int, int>> expected{
        {sq("a1"), sq("a5")}, {sq("e1"), sq("d1")}, {sq("e1"), sq("f1")}, {sq("e1"), sq("e2")}, {sq("e1"), sq("f2")}};
    EXPECT_EQ(got, expected);
}

TEST(ChessRules, MateLosesAndStalemateIsNotMate)
{
    EXPECT_EQ(fen("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -").outcome(), Outcome::Checkmated);
    const Position stale = fen("7k/5Q2/6K1/8/8/8/8/8 b - -");
    // Both outcomes leave the side to move without a legal move; being in check is what tells them
    // apart. Here the queen and king cover g8, g7 and h7 without attacking h8.
    EXPECT_FALSE(stale.inCheck(Side::Black));
    EXPECT_EQ(stale.outcome(), Outcome::Stalemated);
    EXPECT_EQ(Position::start().outcome(), Outcome::Playing);
}

TEST(ChessRules, TheOpponentsHintsAreItsOwnMoves)
{
    // Red to move; black's knight on b8 shows its own moves, and red's en passant chance is
    // not black's.
    const Position p = Position::start();
    EXPECT_EQ(targets(p, "b8"), squares({"a6", "c6"}));
    // An empty square gives no moves, and neither do the numbers just outside 0 to 63, so a caller
    // may ask about whatever square was touched.
    EXPECT_TRUE(targets(p, "e4").empty());
    EXPECT_TRUE(p.legalMovesFrom(-1).size == 0 && p.legalMovesFrom(64).size == 0);
}

TEST(ChessWire, TheBoardBlockWithTheTablesRights)
{
    std::vector<WireRecord> records;
    const Position start = Position::start();
    for (int s = 0; s < kSquares; ++s) {
        // A record is origin, face, square. Unpromoted pieces have the same origin and face, so
        // the origin is written twice.
        if (!start.at(s).empty())
            records.push_back({start.at(s).origin, start.at(s).origin, s});
    }
    records.push_back({-16, -16, -1}); // captured, off the board
    // Starts at -1, so the later 0 proves that fromWire wrote the count and that a captured piece
    // is not counted as a bad record.
    int skipped = -1;
    EXPECT_EQ(Position::fromWire(records, Side::Red, kAllCastling, -1, &skipped).fen(), start.fen());
    EXPECT_EQ(skipped, 0);
    // Rights the table lost stay lost; a right without its rook is dropped.
    records.erase(std::remove_if(records.begin(), records.end(), [](const WireRecord& r) { return r.square == 63; }),
                  records.end());
    // Square 63 is h8, so black's short right has lost its rook and is dropped. The long rights
    // were not passed in, and they stay off although their rooks are at home.
    const Position p = Position::fromWire(records, Side::Red, kRedShort | kBlackShort, -1);
    EXPECT_EQ(p.castling(), kRedShort);
}

TEST(ChessWire, AnEnPassantSquareMustFitADoubleStep)
{
    // Kings on e1 and e8, a red pawn on e4 (28) and a black one beside it on d4 (27).
    const WireRecord records[] = {{8, 8, 4}, {-8, -8, 60}, {52, 52, 28}, {-51, -51, 27}};
    // Red's pawn on e4 passed e3: black to move may take there.
    EXPECT_EQ(Position::fromWire(records, Side::Black, 0, sq("e3")).enPassant(), sq("e3"));
    // Three squares that do not fit: e3 with red to move, which would be red's own step; d3, with
    // no red pawn on d4; and 99, which is off the board.
    EXPECT_EQ(Position::fromWire(records, Side::Red, 0, sq("e3")).enPassant(), -1);
    EXPECT_EQ(Position::fromWire(records, Side::Black, 0, sq("d3")).enPassant(), -1);
    EXPECT_EQ(Position::fromWire(records, Side::Black, 0, 99).enPassant(), -1);
    // The table finds it from the last move.
    const Position p = Position::fromWire(records, Side::Black, 0, -1);
    EXPECT_EQ(p.enPassantAfter(sq("e2"), sq("e4")), sq("e3"));
    // A single step leaves no chance, and squares off the board give -1 instead of being used as
    // an index.
    EXPECT_EQ(p.enPassantAfter(sq("e3"), sq("e4")), -1);
    EXPECT_EQ(p.enPassantAfter(sq("d5"), sq("d4")), -1);
    EXPECT_EQ(p.enPassantAfter(-1, 200), -1);
}

TEST(ChessWire, BadRecordsAreSkipped)
{
    // Five of the eight do not fit: code 7, square 64, a second piece on square 4, an origin and
    // face of opposite sides, and origin 9 shown with face 16. The two kings and the promoted pawn
    // remain.
    const WireRecord records[] = {
        {8, 8, 4}, {-8, -8, 60}, {7, 7, 10}, {24, 24, 64}, {25, 25, 4}, {40, -40, 20}, {9, 16, 21}, {48, 16, 30},
    };
    int skipped = 0;
    const Position p = Position::fromWire(records, Side::Red, 0, -1, &skipped);
    EXPECT_EQ(skipped, 5);
    // A promoted pawn: its origin stays, its face is the queen's.
    EXPECT_EQ(p.at(30), (Piece{Kind::Queen, Side::Red, 48}));
}

TEST(ChessWire, ASecondKingIsSkipped)
{
    // The first king read keeps its place and the later one is dropped, so kingSquare() has a
    // single answer: 4, not 3.
    const WireRecord records[] = {{8, 8, 4}, {8, 8, 3}, {-8, -8, 60}};
    int skipped = 0;
    const Position p = Position::fromWire(records, Side::Red, 0, -1, &skipped);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(p.kingSquare(Side::Red), 4);
}

TEST(ChessWire, ABoardOfMadeUpQueensStaysWithinTheMoveList)
{
    // A faulty server's board, with pieces no real match has.
    std::vector<WireRecord> records{{8, 8, 0}, {-8, -8, 63}};
    // Queens on the odd squares 1 to 61 make 31. The bound leaves 63 free for the black king, and
    // 0 holds the red one.
    for (int s = 1; s < 62; s += 2)
        records.push_back({16, 16, s});
    const Position p = Position::fromWire(records, Side::Red, 0, -1);
    MoveList moves;
    p.pseudoMoves(moves);
    EXPECT_GT(moves.size, 0);
    EXPECT_LE(moves.size, int(moves.moves.size()));
    p.legalMoves(moves);
    EXPECT_LE(moves.size, int(moves.moves.size()));
    // The list itself drops what it has no room for.
    MoveList full;
    // 300 must be no less than the list's capacity, or the last check could not hold. The
    // remainders keep each square within the board.
    for (int i = 0; i < 300; ++i)
        full.push({std::uint8_t(i % kSquares), std::uint8_t((i + 1) % kSquares)});
    EXPECT_EQ(full.size, int(full.moves.size()));
}

TEST(ChessWire, HomeRightsFollowTheStartSquaresAndOrigins)
{
    // homeCastling() works the rights out from the pieces standing on the board, not from rights
    // already stored.
    EXPECT_EQ(Position::start().homeCastling(), kAllCastling);
    Position p = Position::start();
    // The right kind on the right square is not enough: the short side needs the rook that started
    // there, and origin 24 belongs to a1. Together with the emptied a8, this leaves one right for
    // each side.
    p.put(sq("h1"), {Kind::Rook, Side::Red, 24}); // the other rook on h1
    p.put(sq("a8"), {});
    EXPECT_EQ(p.homeCastling(), kRedLong | kBlackShort);
}

TEST(ChessCodes, PieceAndPromotionCodes)
{
    // A promotion code is the first code of its kind's block of eight: 16, 24, 32, 40. King and
    // pawn give 0, as neither can be promoted to.
    EXPECT_EQ(promotionCode(Kind::Queen), 16);
    EXPECT_EQ(promotionCode(Kind::Rook), 24);
    EXPECT_EQ(promotionCode(Kind::Bishop), 32);
    EXPECT_EQ(promotionCode(Kind::Knight), 40);
    EXPECT_EQ(promotionCode(Kind::King), 0);
    EXPECT_EQ(promotionCode(Kind::Pawn), 0);
    for (Kind k : {Kind::Queen, Kind::Rook, Kind::Bishop, Kind::Knight})
        EXPECT_EQ(promotionKind(promotionCode(k)), k);
    // Reading a promotion back is strict: only the exact codes count, so 25 is refused although
    // kindOfCode would call it a rook. Negative codes are refused too.
    for (int code : {0, 8, 25, 33, 41, 48, -16})
        EXPECT_EQ(promotionKind(code), Kind::None) << code;
    // The sign gives the side and the size divided by eight gives the kind: 25 / 8 is 3, a rook,
    // and 55 / 8 is 6, a pawn. 56 lies past the last block.
    EXPECT_EQ(kindOfCode(-25), Kind::Rook);
    EXPECT_EQ(kindOfCode(33), Kind::Bishop);
    EXPECT_EQ(kindOfCode(-41), Kind::Knight);
    EXPECT_EQ(kindOfCode(55), Kind::Pawn);
    EXPECT_EQ(kindOfCode(56), Kind::None);
    // The lowest signed byte, whose magnitude does not fit in a signed byte, must still come out
    // as no kind.
    EXPECT_EQ(kindOfCode(-128), Kind::None);
    EXPECT_EQ(codeOf(Kind::Knight, Side::Black), -40);
    EXPECT_EQ(Position::start().squareOfOrigin(-8), 60);
    EXPECT_EQ(Position::start().squareOfOrigin(48), 8);
    // An origin that no piece on the board has gives -1, which is not a square, so the result must
    // be checked before it is used.
    EXPECT_EQ(Position::start().squareOfOrigin(18), -1);
}

TEST(ChessFen, MalformedTextIsRefused)
{
    // One fault each: empty text, too few rows, nine pieces in a row, an unknown piece letter,
    // side, castling letter and en passant square. The whole text is refused, with no half-read
    // position returned.
    for (const char* text : {"", "8/8/8 w - -", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq -",
                             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq -",
                             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq -",
                             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq -",
                             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq z9"})
        EXPECT_FALSE(Position::fromFen(text)) << text;
}

} // namespace
} // namespace games::boards::chess::rules
