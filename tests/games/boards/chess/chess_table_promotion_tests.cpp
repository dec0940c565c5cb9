// A pawn's promotion at the chess table: the choice opens and sends nothing until a piece is
// picked, "PLAY" then carries its code; "CHANGE_PIECE" turns the promoted pawn found by its
// origin code, whatever moves came between.
#include "tests/games/boards/chess/chess_world.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "games/boards/chess/promotion_popup.h"
#include "games/boards/chess/vua_board.h"
#include "games/boards/chess/vua_scene.h"
#include "games/boards/common/chess_table.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

using chess::rules::Kind;

// The two line-ups swap seats: "toi" is at 0 in the first and at 1 in the second, and in both its
// row is the one whose last flag is set.
const std::vector<TablePlayer> kRedPlayers{{0, "toi", 150000, true, true}, {1, "ban_co", 90000}};
const std::vector<TablePlayer> kBlackPlayers{{0, "ban_co", 90000, true}, {1, "toi", 150000, false, true}};

// A red pawn one step from promoting, a black one likewise, and both kings aside.
const std::vector<PieceAt> kNearTheEnd{{8, 0}, {52, 52}, {-8, 63}, {-53, 13}, {-24, 47}};

class ChessPromotionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("chess"), QStringLiteral("WaitChessScene"));
        world.answerZone();
    }
    // Opens the same position seen from either seat, 0 for red and 1 for black. Null means that
    // the table did not open or that the board did not learn the player's side in time.
    chess::VuaBoard* open(int mySlot = 0)
    {
        if (!world.openChess(snapshotOf(mySlot, true, mySlot == 0 ? kRedPlayers : kBlackPlayers,
                                        boardBlock(kNearTheEnd))))
            return nullptr;
        chess::VuaBoard* board = world.boardWith(52);
        // The clicks in these tests depend on a running match and a known side, which can come a
        // little after the pieces are laid.
        if (board && !world.stepUntil([board] { return board->matchRunning() && board->ownSide(); }))
            return nullptr;
        return board;
    }
    // Reads the step count before the push and waits for it to grow with the board at rest. It
    // serves both "MOVE" and "CHANGE_PIECE", since either one counts as a step.
    bool play(chess::VuaBoard* board, const char* command, const QByteArray& fields)
    {
        const int done = board->stepsDone();
        world.pushFields(command, fields);
        return world.stepUntil([&] { return board->stepsDone() > done && !board->busy(); });
    }
    static bool shown(chess::VuaBoard* board)
    {
        chess::PromotionPopup* popup = chess::promotionPopupOf(*board);
        return popup && popup->node() && popup->node()->activeSelf();
    }

    ChessVuaWorld world;
};

TEST_F(ChessPromotionTest, AMoveOntoTheLastRowWaitsForTheChoiceThenSendsItsCode)
{
    chess::VuaBoard* board = open();
    ASSERT_TRUE(board);
    board->clickPiece(52);
    board->clickHint(60);
    ASSERT_TRUE(board->pendingPromotion());
    EXPECT_TRUE(shown(board));
    world.step(0.4);
    EXPECT_TRUE(world.sent("PLAY").isEmpty());
    // The rook's button.
    chess::promotionPopupOf(*board)->choice(1)->getComponent<engine::Button>()->invoke();
    ASSERT_TRUE(world.waitSent("PLAY"));
    // The three bytes are the square left, the square reached and the piece's code: 52, 60 and 24
    // for the rook. Comparing the whole list also shows that a single "PLAY" went out.
    EXPECT_EQ(world.sent("PLAY"), QList<QByteArray>{request("PLAY", wire::byte(52) + wire::byte(60) + wire::byte(24))});
    EXPECT_FALSE(board->pendingPromotion());
    ASSERT_TRUE(world.stepUntil([&] { return !shown(board); }));
}

TEST_F(ChessPromotionTest, AMoveWhileTheChoiceIsOpenNeitherRetargetsNorSendsForAnotherPiece)
{
    chess::VuaBoard* board = open();
    ASSERT_TRUE(board);
    board->clickPiece(52);
    board->clickHint(60);
    // The opponent's move comes meanwhile; the choice still sends the pawn's own move.
    ASSERT_TRUE(play(board, "MOVE", moveFields(13, 5)));
    // The other pawn's move from 13 to 5 must leave the waiting move as it was, still 52 to 60.
    ASSERT_TRUE(board->pendingPromotion());
    EXPECT_EQ(board->pendingPromotion()->from, 52);
    EXPECT_EQ(board->pendingPromotion()->to, 60);
    board->choosePromotion(16);
    ASSERT_TRUE(world.waitSent("PLAY"));
    EXPECT_EQ(world.sent("PLAY"), QList<QByteArray>{request("PLAY", wire::byte(52) + wire::byte(60) + wire::byte(16))});
}

TEST_F(ChessPromotionTest, AChoiceForAPawnTakenMeanwhileSendsNothing)
{
    chess::VuaBoard* board = open();
    ASSERT_TRUE(board);
    board->clickPiece(52);
    board->clickHint(60);
    // The black rook slides from 47 to 44 and then takes the pawn on 52. Both moves are black's,
    // as the board plays what the server sends without waiting for red.
    ASSERT_TRUE(play(board, "MOVE", moveFields(47, 44)));
    ASSERT_TRUE(play(board, "MOVE", moveFields(44, 52)));
    board->choosePromotion(16);
    // A "PLAY" sent by mistake would have reached the server by the end of the round trip, so the
    // empty list below says something.
    ASSERT_TRUE(world.roundTrip());
    EXPECT_TRUE(world.sent("PLAY").isEmpty());
    // Either a closed popup or a dropped move will do; what must not remain is an open choice with
    // a move behind it.
    EXPECT_FALSE(shown(board) && board->pendingPromotion());
}

TEST_F(ChessPromotionTest, TheFaceChangeFindsThePromotedPawnByItsOrigin)
{
    chess::VuaBoard* board = open();
    ASSERT_TRUE(board);
    ASSERT_TRUE(play(board, "MOVE", moveFields(52, 60)));
    // Black answers before the server names the new piece.
    ASSERT_TRUE(play(board, "MOVE", moveFields(13, 5)));
    // The first byte is the pawn's own code, not a square: both were 52 at the start, but the pawn
    // now stands on 60 and square 52 is empty. The second, 40, is the knight's code.
    ASSERT_TRUE(play(board, "CHANGE_PIECE", wire::byte(52) + wire::byte(40)));
    EXPECT_EQ(board->pieceAt(60)->name(), QStringLiteral("52mared.52.phongto"));
    EXPECT_EQ(board->position().at(60).kind, Kind::Knight);
    // The black pawn that moved last is left as it is.
    EXPECT_EQ(board->position().at(5).kind, Kind::Pawn);
    // The knight's moves from its new square.
    board->clickPiece(60);
    // From e8 the knight reaches 43, 45, 50 and 54, all of them empty here.
    EXPECT_EQ(board->hints().size(), 4u);
    // Black's codes are negative for the origin and the face alike, so -53 becomes a queen through
    // -16.
    ASSERT_TRUE(play(board, "CHANGE_PIECE", wire::byte(-53) + wire::byte(-16)));
    EXPECT_EQ(board->pieceAt(5)->name(), QStringLiteral("-53haublack.-53.phongto"));
}

struct BadFace {
    int origin;
    int face;
};

// Each pair has to be turned down: a king, a pawn, no piece or a black queen as the face for pawn
// 52, then an origin that is not on the board, and one that is a king.
class ChessBadFaces : public ChessPromotionTest, public ::testing::WithParamInterface<BadFace> {};

TEST_P(ChessBadFaces, ChangeNothing)
{
    chess::VuaBoard* board = open();
    ASSERT_TRUE(board);
    ASSERT_TRUE(play(board, "MOVE", moveFields(52, 60)));
    // A refused change still counts as a step, so play() succeeds here and the checks after it are
    // what show that nothing changed.
    ASSERT_TRUE(play(board, "CHANGE_PIECE", wire::byte(GetParam().origin) + wire::byte(GetParam().face)));
    EXPECT_EQ(board->pieceAt(60)->name(), QStringLiteral("52totred.52"));
    EXPECT_EQ(board->position().at(60).kind, Kind::Pawn);
}

INSTANTIATE_TEST_SUITE_P(Codes, ChessBadFaces,
                         ::testing::Values(BadFace{52, 8}, BadFace{52, 48}, BadFace{52, 0}, BadFace{52, -16},
                                           BadFace{51, 16}, BadFace{8, 16}));

TEST_F(ChessPromotionTest, BlackChoosesAmongBlackPieces)
{
    chess::VuaBoard* board = open(1);
    ASSERT_TRUE(board);
    // Red moves its king first, which hands the turn to black before the pawn is clicked.
    ASSERT_TRUE(play(board, "MOVE", moveFields(0, 1)));
    board->clickPiece(13);
    board->clickHint(5);
    EXPECT_TRUE(shown(board));
    board->choosePromotion(32);
    ASSERT_TRUE(world.waitSent("PLAY"));
    // The code goes out as plain 32 although black is choosing, whereas the face in a
    // "CHANGE_PIECE" for black carries a minus sign.
    EXPECT_EQ(world.sent("PLAY"), QList<QByteArray>{request("PLAY", wire::byte(13) + wire::byte(5) + wire::byte(32))});
}

TEST_F(ChessPromotionTest, CHANGE_PIECEIsGoneWithTheScreen)
{
    chess::VuaBoard* board = open();
    ASSERT_TRUE(board);
    // Seen as present first; otherwise the wait for its absence would pass even if the table had
    // never listened for it.
    EXPECT_TRUE(world.hasLasting("CHANGE_PIECE"));
    world.loadScene(QStringLiteral("WaitChessScene"));
    ASSERT_TRUE(world.stepUntil([&] { return !world.hasLasting("CHANGE_PIECE"); }));
}

} // namespace
} // namespace games::boards::test
