// The chess board at the table: the snapshot's pieces and the rights it gives back, the hints
// of a clicked piece (legal moves only), castling, en passant and "MOVE" as flights.
#include "tests/games/boards/chess/chess_world.h"

#include "engine/node.h"
#include "games/boards/chess/vua_board.h"
#include "games/boards/common/chess_table.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace games::boards::test {
namespace {

const std::vector<TablePlayer> kPlayers{{0, "toi", 150000, true, true}, {1, "ban_co", 90000}};

std::vector<int> sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

bool has(const std::vector<int>& v, int square)
{
    return std::find(v.begin(), v.end(), square) != v.end();
}

class ChessBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("chess"), QStringLiteral("WaitChessScene"));
        world.answerZone();
    }
    chess::VuaBoard* open(const std::vector<PieceAt>& pieces = kChessOpening(), int from = -1, int to = -1)
    {
        if (!world.openChess(snapshotOf(0, true, kPlayers, boardBlock(pieces, from, to))))
            return nullptr;
        return world.boardWith(pieces.front().square);
    }
    // Every "MOVE" so far played out.
    bool play(chess::VuaBoard* board, int from, int to)
    {
        const int done = board->stepsDone();
        world.pushFields("MOVE", moveFields(from, to));
        return world.stepUntil([&] { return board->stepsDone() > done && !board->busy(); });
    }
    std::vector<int> hintsOf(chess::VuaBoard* board, int square)
    {
        board->clearHints();
        if (board->selected() == square)
            board->clickPiece(square);
        board->clickPiece(square);
        return sorted(board->hints());
    }

    ChessVuaWorld world;
};

TEST_F(ChessBoardTest, TheSnapshotLaysEveryPieceNamedByItsCodes)
{
    chess::VuaBoard* board = open();
    ASSERT_TRUE(board);
    int pieces = 0;
    for (int s = 0; s < 64; ++s)
        pieces += board->pieceAt(s) ? 1 : 0;
    EXPECT_EQ(pieces, 32);
    EXPECT_EQ(board->pieceAt(4)->name(), QStringLiteral("8kingred.8"));
    EXPECT_EQ(board->pieceAt(62)->name(), QStringLiteral("-41mablack.-41"));
    EXPECT_EQ(board->pieceAt(4)->position(), board->squarePoint(4));
    EXPECT_EQ(hintsOf(board, 12), (std::vector<int>{20, 28}));
    EXPECT_EQ(hintsOf(board, 1), (std::vector<int>{16, 18}));
    // Any piece shows its moves, the opponent's too.
    EXPECT_EQ(hintsOf(board, 57), (std::vector<int>{40, 42}));
}

struct HintCase {
    const char* what;
    std::vector<PieceAt> pieces;
    int square;
    std::vector<int> expected;
};

class ChessHints : public ChessBoardTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(ChessHints, OnlyLegalMovesAreOffered)
{
    chess::VuaBoard* board = open(GetParam().pieces);
    ASSERT_TRUE(board);
    EXPECT_EQ(hintsOf(board, GetParam().square), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ChessHints,
    ::testing::Values(
        // Both rooks home and the king unmoved: both castlings beside the king's steps.
        HintCase{"castling both ways", {{8, 4}, {24, 0}, {25, 7}, {-8, 60}}, 4, {2, 3, 5, 6, 11, 12, 13}},
        // A black rook on the f-file: the king may not pass f1, nor step onto it.
        HintCase{"no castling through check", {{8, 4}, {24, 0}, {25, 7}, {-8, 60}, {-24, 45}}, 4, {2, 3, 11, 12}},
        // In check: no castling out of it.
        HintCase{"no castling out of check", {{8, 4}, {24, 0}, {25, 7}, {-8, 60}, {-24, 44}}, 4, {3, 5, 11, 13}},
        // The king away from its square, as a snapshot shows it: no castling.
        HintCase{"a king off its square", {{8, 5}, {24, 0}, {25, 7}, {-8, 60}}, 5, {4, 6, 12, 13, 14}},
        // A bishop pinned to its king by a rook has no move.
        HintCase{"a pinned piece", {{8, 4}, {32, 12}, {-24, 52}, {-8, 63}}, 12, {}},
        // A king does not step into an attack.
        HintCase{"no step into check", {{8, 4}, {-24, 51}, {-8, 63}}, 4, {5, 12, 13}},
        // A pawn blocked in front, and one with a capture on each diagonal.
        HintCase{"a blocked pawn", {{8, 4}, {48, 8}, {-48, 16}, {-8, 63}}, 8, {}},
        HintCase{"a pawn's captures", {{8, 4}, {51, 27}, {-48, 34}, {-49, 36}, {-8, 63}}, 27, {34, 35, 36}}));

TEST_F(ChessBoardTest, ASnapshotAfterADoubleStepGivesBackTheEnPassantCapture)
{
    // Black's d7-d5 was the last move; the red pawn on e5 may take it on d6.
    chess::VuaBoard* board = open({{8, 4}, {52, 36}, {-51, 35}, {-8, 60}}, 51, 35);
    ASSERT_TRUE(board);
    EXPECT_EQ(hintsOf(board, 36), (std::vector<int>{43, 44}));
}

TEST_F(ChessBoardTest, AnyOtherLastMoveGivesNoEnPassant)
{
    chess::VuaBoard* board = open({{8, 4}, {52, 36}, {-51, 35}, {-8, 60}}, 43, 35);
    ASSERT_TRUE(board);
    EXPECT_EQ(hintsOf(board, 36), (std::vector<int>{44}));
}

TEST_F(ChessBoardTest, TheLastMovesMarksTurnWithTheBoard)
{
    chess::VuaBoard* board = open({{8, 4}, {52, 28}, {-8, 60}}, 12, 28);
    ASSERT_TRUE(board);
    board->setTurned(true);
    engine::Node* marks = board->node()->findChild(u"Marks");
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->findChild(u"From")->position(), board->squarePoint(12));
    EXPECT_EQ(marks->findChild(u"To")->position(), board->squarePoint(28));
    EXPECT_EQ(board->pieceAt(28)->position(), board->squarePoint(28));
}

TEST_F(ChessBoardTest, CastlingMovesTheRookWithTheKing)
{
    chess::VuaBoard* board = open({{8, 4}, {24, 0}, {25, 7}, {-8, 60}, {-24, 56}, {-25, 63}});
    ASSERT_TRUE(board);
    engine::Node* rook = board->pieceAt(7);
    ASSERT_TRUE(play(board, 4, 6));
    EXPECT_EQ(board->pieceAt(5), rook);
    EXPECT_EQ(board->pieceAt(7), nullptr);
    ASSERT_TRUE(board->pieceAt(5));
    EXPECT_EQ(board->pieceAt(5)->position(), board->squarePoint(5));
    EXPECT_EQ(board->pieceAt(6)->name(), QStringLiteral("8kingred.8"));
    ASSERT_TRUE(play(board, 60, 58));
    EXPECT_EQ(board->pieceAt(59)->name(), QStringLiteral("-24xeblack.-24"));
    EXPECT_EQ(board->pieceAt(56), nullptr);
    // A castled king castles no more.
    EXPECT_FALSE(has(hintsOf(board, 6), 4));
}

TEST_F(ChessBoardTest, ADiagonalStepOntoAnEmptySquareTakesThePawnBehindIt)
{
    chess::VuaBoard* board = open({{8, 4}, {52, 12}, {-51, 27}, {-53, 29}, {-8, 60}});
    ASSERT_TRUE(board);
    ASSERT_TRUE(play(board, 12, 28));
    // Both neighbours may take.
    EXPECT_EQ(hintsOf(board, 29), (std::vector<int>{20, 21}));
    EXPECT_EQ(hintsOf(board, 27), (std::vector<int>{19, 20}));
    ASSERT_TRUE(play(board, 27, 20));
    EXPECT_EQ(board->pieceAt(28), nullptr);
    EXPECT_EQ(board->takenCount(true), 1);
    EXPECT_EQ(board->position().at(28).kind, chess::rules::Kind::None);
    // The other pawn's right went with that move.
    ASSERT_TRUE(play(board, 4, 5));
    EXPECT_EQ(hintsOf(board, 29), (std::vector<int>{21}));
}

TEST_F(ChessBoardTest, AnEnPassantRightLastsOneMove)
{
    chess::VuaBoard* board = open({{8, 4}, {52, 12}, {-53, 29}, {-8, 60}});
    ASSERT_TRUE(board);
    ASSERT_TRUE(play(board, 12, 28));
    ASSERT_TRUE(play(board, 60, 59));
    ASSERT_TRUE(play(board, 4, 3));
    EXPECT_EQ(hintsOf(board, 29), (std::vector<int>{21}));
    // A diagonal step the rules do not allow is still played as the server gives it, and
    // takes nothing behind it.
    ASSERT_TRUE(play(board, 29, 20));
    EXPECT_TRUE(board->pieceAt(28));
}

TEST_F(ChessBoardTest, AMatchStartGivesEveryRightBackAndTurnsAPromotedPieceBackIntoItsPawn)
{
    chess::VuaBoard* board = open({{8, 5}, {24, 0}, {25, 7}, {50, 60, 16}, {-8, 63}});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->pieceAt(60)->name(), QStringLiteral("50haured.50.phongto"));
    engine::Node* queen = board->pieceAt(60);
    world.pushFields("START_MATCH", startOf(boardBlock(kChessOpening())));
    ASSERT_TRUE(world.stepUntil([&] { return board->pieceAt(10) == queen; }));
    EXPECT_EQ(queen->name(), QStringLiteral("50totred.50"));
    world.step(0.5);
    EXPECT_EQ(queen->position(), board->squarePoint(10));
    int pieces = 0;
    for (int s = 0; s < 64; ++s)
        pieces += board->pieceAt(s) ? 1 : 0;
    EXPECT_EQ(pieces, 32);
}

} // namespace
} // namespace games::boards::test
