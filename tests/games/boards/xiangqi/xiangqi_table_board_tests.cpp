// The xiangqi board at the table: pieces from the snapshot and from "START_MATCH", the hints of
// a clicked piece (legal moves only), "PLAY", and "MOVE" as flights, captures and the check.
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/xiangqi_board.h"
#include "tests/qt_print.h"
#include "tests/support/log_catcher.h"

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

class XiangqiBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
    }
    xiangqi::XiangqiBoard* open(const std::vector<PieceAt>& pieces = kOpening(), bool playing = true)
    {
        ChessTable* table = world.openXiangqi(1, snapshotFields(0, playing, kPlayers, pieces));
        const int first = pieces.front().square;
        if (!table || !world.stepUntil([first] { return XiangqiWorld::board() && XiangqiWorld::board()->pieceAt(first); }))
            return nullptr;
        return XiangqiWorld::board();
    }
    // The piece node stands where its square is drawn.
    static bool placed(xiangqi::XiangqiBoard& board, int square)
    {
        engine::Node* node = board.pieceAt(square);
        return node && node->position() == board.squarePoint(square);
    }

    XiangqiWorld world;
};

TEST_F(XiangqiBoardTest, TheSnapshotLaysEveryPieceNamedByItsCodes)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    int pieces = 0;
    for (int s = 0; s < xiangqi::kSquares; ++s)
        pieces += board->pieceAt(s) ? 1 : 0;
    EXPECT_EQ(pieces, 32);
    EXPECT_EQ(board->pieceAt(0)->name(), QStringLiteral("33xered.33open"));
    EXPECT_EQ(board->pieceAt(82)->name(), QStringLiteral("-49mablack.-49open"));
    EXPECT_TRUE(placed(*board, 4));
    EXPECT_TRUE(placed(*board, 85));
}

TEST_F(XiangqiBoardTest, AClickedPieceShowsItsMovesAndASecondClickPutsItDown)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    board->clickPiece(1);
    // The horse's leg toward the elephant is blocked.
    EXPECT_EQ(sorted(board->hints()), (std::vector<int>{18, 20}));
    EXPECT_EQ(board->selected(), 1);
    board->clickPiece(1);
    EXPECT_TRUE(board->hints().empty());
    EXPECT_EQ(board->selected(), -1);
    board->clickPiece(19);
    // The cannon: its file up to its screen, the capture beyond it, and its rank.
    EXPECT_EQ(sorted(board->hints()), (std::vector<int>{10, 18, 20, 21, 22, 23, 24, 28, 37, 46, 55, 82}));
}

struct HintCase {
    const char* name;
    std::vector<PieceAt> pieces;
    int square;
    std::vector<int> targets;
};

class XiangqiHintTest : public XiangqiBoardTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(XiangqiHintTest, ShowsOnlyLegalMoves)
{
    const HintCase& c = GetParam();
    xiangqi::XiangqiBoard* board = open(c.pieces);
    ASSERT_TRUE(board);
    board->clickPiece(c.square);
    EXPECT_EQ(sorted(board->hints()), sorted(c.targets));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, XiangqiHintTest,
    ::testing::Values(
        // A chariot pinned against its general keeps to the file of the pin.
        HintCase{"PinnedChariot", {{8, 4}, {33, 13}, {-33, 76}, {-8, 84}}, 13, {22, 31, 40, 49, 58, 67, 76}},
        // The only piece between the generals may not step aside.
        HintCase{"FlyingGenerals", {{8, 4}, {41, 40}, {-8, 85}}, 40, {13, 22, 31, 49, 58, 67, 76}},
        // The general may not step onto a file the other general sees.
        HintCase{"GeneralAvoidsTheFacingFile", {{8, 3}, {-8, 85}}, 3, {12}},
        // A soldier across the river steps sideways; one at home only forward.
        HintCase{"SoldierAcross", {{8, 3}, {57, 49}, {-8, 86}}, 49, {48, 50, 58}},
        HintCase{"SoldierAtHome", {{8, 3}, {57, 27}, {-8, 86}}, 27, {36}},
        // The elephant: one eye blocked, and the river it may not cross.
        HintCase{"ElephantEye", {{8, 3}, {25, 38}, {-49, 28}, {-8, 86}}, 38, {22}},
        // A black piece's hints too: its own pieces are never targets.
        HintCase{"BlackHorse", {{8, 3}, {-49, 82}, {-33, 81}, {-8, 86}}, 82, {63, 65, 75}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XiangqiBoardTest, AHintOfAnOwnPieceSendsPlayAndAnOpponentsSendsNothing)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    board->clickPiece(82);
    ASSERT_FALSE(board->hints().empty());
    board->clickHint(board->hints().front());
    EXPECT_TRUE(board->hints().empty());
    board->clickPiece(27);
    board->clickHint(36);
    ASSERT_TRUE(world.waitSent("PLAY"));
    EXPECT_EQ(world.sent("PLAY"), QList<QByteArray>{request("PLAY", wire::byte(27) + wire::byte(36))});
    // A marker not shown sends nothing.
    board->clickHint(45);
    world.step(0.1);
    EXPECT_EQ(world.sent("PLAY").size(), 1);
}

TEST_F(XiangqiBoardTest, ADropOnAHintSendsPlayAndAnyOtherDropNothing)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    auto dragBy = [&](int from, int to) {
        engine::Node* piece = board->pieceAt(from);
        const QPointF start = piece->worldPosition();
        world.engine().input().drag(start, start + board->squarePoint(to) - board->squarePoint(from));
        world.step(0.05);
    };
    // Off its hints, back where it came from, an opponent's piece: nothing goes out.
    dragBy(27, 28);
    dragBy(27, 27);
    dragBy(54, 45);
    EXPECT_TRUE(world.sent("PLAY").isEmpty());
    EXPECT_EQ(board->pieceAt(27)->position(), board->squarePoint(27));
    EXPECT_EQ(board->pieceAt(54)->position(), board->squarePoint(54));
    dragBy(27, 36);
    ASSERT_TRUE(world.waitSent("PLAY"));
    EXPECT_EQ(world.sent("PLAY"), QList<QByteArray>{request("PLAY", wire::byte(27) + wire::byte(36))});
    // The piece waits on its square for the server's move.
    EXPECT_EQ(board->pieceAt(27)->position(), board->squarePoint(27));
}

TEST_F(XiangqiBoardTest, NoMoveGoesOutBetweenMatches)
{
    xiangqi::XiangqiBoard* board = open(kOpening(), false);
    ASSERT_TRUE(board);
    board->clickPiece(27);
    board->clickHint(36);
    world.step(0.2);
    EXPECT_TRUE(world.sent("PLAY").isEmpty());
}

TEST_F(XiangqiBoardTest, AMoveFliesThePieceToItsSquare)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    engine::Node* soldier = board->pieceAt(27);
    world.pushFields("MOVE", moveFields(27, 36));
    ASSERT_TRUE(world.stepUntil([&] { return board->flying(); }));
    EXPECT_EQ(board->pieceAt(36), soldier);
    EXPECT_EQ(board->pieceAt(27), nullptr);
    ASSERT_TRUE(world.stepUntil([&] { return !board->flying(); }));
    EXPECT_TRUE(placed(*board, 36));
}

TEST_F(XiangqiBoardTest, AMoveDuringAFlightWaitsForItToLand)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    engine::Node* red = board->pieceAt(27);
    engine::Node* black = board->pieceAt(60);
    // Three moves in one frame, the third by the piece the first one flies.
    world.pushFields("MOVE", moveFields(27, 36));
    world.pushFields("MOVE", moveFields(60, 51));
    world.pushFields("MOVE", moveFields(36, 45));
    ASSERT_TRUE(world.stepUntil([&] { return board->flying(); }));
    world.step(0.1);
    EXPECT_EQ(black->position(), board->squarePoint(60));
    ASSERT_TRUE(world.stepUntil([&] { return !board->flying() && board->pieceAt(45) == red; }));
    EXPECT_EQ(board->pieceAt(51), black);
    EXPECT_TRUE(placed(*board, 45));
    EXPECT_TRUE(placed(*board, 51));
    EXPECT_EQ(board->pieceAt(36), nullptr);
    EXPECT_EQ(board->pieceAt(60), nullptr);
}

TEST_F(XiangqiBoardTest, ACaptureSendsTheTakenPieceToItsColoursRow)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    engine::Node* horse = board->pieceAt(82);
    world.pushFields("MOVE", moveFields(19, 82));
    ASSERT_TRUE(world.stepUntil([&] { return board->takenCount(false) == 1 && !board->flying(); }));
    EXPECT_EQ(horse->parent(), ChessTable::instance()->layout().topTaken);
    EXPECT_EQ(board->pieceAt(82)->name(), QStringLiteral("41phaored.41open"));
    EXPECT_EQ(board->takenCount(true), 0);
}

TEST_F(XiangqiBoardTest, AMoveFromAnEmptySquareIsSkipped)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    world.pushFields("MOVE", moveFields(40, 41));
    world.pushFields("MOVE", moveFields(120, 3));
    world.pushFields("MOVE", moveFields(27, 36));
    ASSERT_TRUE(world.stepUntil([&] { return board->pieceAt(36) && !board->flying(); }));
    EXPECT_EQ(board->pieceAt(41), nullptr);
}

TEST_F(XiangqiBoardTest, AMatchStartFindsEachPieceByItsExactOrigin)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    engine::Node* general = board->pieceAt(4);
    engine::Node* advisor = board->pieceAt(5); // origin 18
    engine::Node* soldier = board->pieceAt(29); // origin 58
    world.pushFields("MOVE", moveFields(4, 13));
    ASSERT_TRUE(world.stepUntil([&] { return board->pieceAt(13) == general && !board->flying(); }));
    world.pushFields("START_MATCH", startFields());
    ASSERT_TRUE(world.stepUntil([&] { return board->pieceAt(4) == general; }));
    world.step(0.4);
    EXPECT_TRUE(placed(*board, 4));
    EXPECT_EQ(board->pieceAt(5), advisor);
    EXPECT_EQ(board->pieceAt(29), soldier);
    EXPECT_EQ(board->pieceAt(13), nullptr);
}

TEST_F(XiangqiBoardTest, TheCheckBannerGoesToTheSideOfTheCheckedGeneral)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    ChessTable* table = ChessTable::instance();
    // Red's clock runs, yet the general in check is black's.
    world.pushFields("SET_TURN", wire::byte(0) + wire::int16(60) + wire::int16(500));
    world.pushFields("HIGHLIGHT", wire::byte(85));
    ASSERT_TRUE(world.stepUntil([&] { return table->layout().seats[1].checkBanner->activeSelf(); }));
    EXPECT_FALSE(table->layout().seats[0].checkBanner->activeSelf());
    world.step(4.1);
    EXPECT_FALSE(table->layout().seats[1].checkBanner->activeSelf());
    EXPECT_EQ(board->pieceAt(85)->scale(), QPointF(1, 1));
}

TEST_F(XiangqiBoardTest, AHighlightOffTheBoardOrWithoutAGeneralIsSkipped)
{
    xiangqi::XiangqiBoard* board = open();
    ASSERT_TRUE(board);
    ChessTable* table = ChessTable::instance();
    testsupport::LogCatcher log;
    for (int square : {120, -5, 90, 40, 0}) {
        world.pushFields("HIGHLIGHT", wire::byte(square));
        ASSERT_TRUE(world.roundTrip());
        EXPECT_FALSE(table->layout().seats[0].checkBanner->activeSelf()) << square;
        EXPECT_FALSE(table->layout().seats[1].checkBanner->activeSelf()) << square;
        // Logged and skipped, as any square the board does not hold.
        EXPECT_TRUE(log.contains(QStringLiteral("no king on the checked square %1").arg(square))) << log.text();
    }
}

} // namespace
} // namespace games::boards::test
