// The face-down game's and the review's screens through the layout check: a face-down match
// with pieces turned up and taken, the review with its controls and its start and end popups.
#include "tests/games/boards/xiangqi/xiangqi_screen_rules.h"
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/common/review_player.h"
#include "games/boards/common/review_scene.h"
#include "games/boards/xiangqi/xiangqi_board.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// Long names and a figure above the signed 32-bit limit of 2147483647, next to a single-digit one,
// so the layout is checked with both wide and narrow texts.
const std::vector<TablePlayer> kPlayers{{0, "nguyenvanthanh", 3000000000LL, true, true, 12},
                                        {1, "be_na_dang_yeu", 5, false, false, 1}};

// Lays out the match reply by position: bet, player count, the players' fields, line count, lines.
// Nothing in the bytes names a field, so the order and widths must match what the client reads.
// The count of 2 is written by hand and has to follow the array below, while the line count is
// taken from the list.
QByteArray reviewReply()
{
    QByteArray f = wire::int32(50000) + wire::byte(2);
    const std::pair<qint64, QByteArray> players[] = {{701, "be_na_dang_yeu"}, {700, "nguyenvanthanh"}};
    for (const auto& [id, name] : players)
        f += wire::int64(id) + wire::ascii(name) + wire::int16(4) + wire::ascii("") + wire::byte(0)
             + wire::int64(2500000) + wire::int64(0) + wire::int32(0) + wire::byte(7);
    // Three moves with a face change after each. The third change, b6-b3, belongs to the taken
    // piece; the moving cannon was already turned up by the first move's r5-r4 and needs no second
    // change.
    const QStringList lines{QStringLiteral(";start;20261230201500"), QStringLiteral("nguyenvanthanh;obtainColor;r"),
                            QStringLiteral("be_na_dang_yeu;obtainColor;b"),
                            QStringLiteral("nguyenvanthanh;obtainFirstTurn;x"), QStringLiteral("r;m;19-22"),
                            QStringLiteral(";c;r5-r4"), QStringLiteral("b;m;64-67"), QStringLiteral(";c;b5-b6"),
                            QStringLiteral("r;m;22-82"), QStringLiteral(";c;b6-b3"), QStringLiteral(";duration;93000"),
                            QStringLiteral("nguyenvanthanh;end;1")};
    f += wire::int16(int(lines.size()));
    for (const QString& line : lines)
        f += wire::str(line);
    return f;
}

class FaceDownScreens : public ::testing::Test {
protected:
    // The connection comes first, then the login and the zone's answer, before a test opens a
    // table. If connecting fails, the assertion ends the set-up and GoogleTest does not run the
    // test's body.
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("mystery_xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
    }
    // Switches on the chat shortcut and the VIP button, which belong to the shell and not to the
    // table, so that the layout check measures the table together with them.
    void decorate()
    {
        world.shell().loadingGojList[entry::ChatBox::kShortcutSlot]->setActive(true);
        world.shell().loadingGojList[entry::SettingsEntry::VipButton]->setActive(true);
    }

    XiangqiWorld world;
};

TEST_F(FaceDownScreens, AMatchMidGame)
{
    ChessTable* table = world.openXiangqi(1, snapshotWithBoard(0, true, kPlayers, facedBoardFields(faceDownOpening())));
    ASSERT_TRUE(table);
    ASSERT_TRUE(world.stepUntil([&] { return table->seats().bothTaken(); }));
    decorate();
    world.step(1.2);
    // The same three moves as in reviewReply, written with piece codes instead of face numbers:
    // r5-r4 there is 41 to 33 here. They are pushed without waiting, and the board plays them one
    // after another.
    world.pushFields("MOVE", revealingMoveFields(19, 22, {{41, 33}}));
    world.pushFields("MOVE", revealingMoveFields(64, 67, {{-41, -49}}));
    world.pushFields("MOVE", revealingMoveFields(22, 82, {{-49, -25}}));
    xiangqi::XiangqiBoard* board = XiangqiWorld::board();
    // Waits for the third landing and for a board at rest, since a piece still in flight would be
    // measured somewhere between two squares.
    ASSERT_TRUE(world.stepUntil([&] { return board->movesLanded() == 3 && !board->busy(); }));
    // Square 82 now holds the red cannon that captured there. Selecting it puts the hint markers
    // and the glow on the screen; the next assertion makes sure that the check really has markers
    // to measure.
    board->clickPiece(82);
    ASSERT_FALSE(board->hints().empty());
    EXPECT_TABLE_CLEAN(world, "xiangqi_face_down_mid_game");
}

class ReviewScreens : public FaceDownScreens {
protected:
    // Opens the review and returns its player once the record is loaded, or null if that does not
    // happen in time, so callers must assert the result. The reply and the match's id and key are
    // set before the scene opens, because the request is built from that state.
    ReviewPlayer* open()
    {
        world.answer("GET_MATCH_DATA", okReply("GET_MATCH_DATA", reviewReply()));
        services::AppState& state = services::AppState::instance();
        state.chessMode = QStringLiteral("replay");
        state.chessReviewMatchId = 41;
        state.chessReviewGameKey = QStringLiteral("mystery_xiangqi");
        openThroughReviewScene(&world.engine(), QStringLiteral("TableChessTuongScene"));
        ReviewPlayer* review = nullptr;
        // The table, its screen and the component appear over several frames, so each is looked up
        // again and tested for null on every pass. The pointer found by the last pass is the one
        // returned.
        if (!world.stepUntil([&] {
                ChessTable* t = ChessTable::instance();
                review = t && t->layout().screen ? t->layout().screen->getComponent<ReviewPlayer>() : nullptr;
                return review && review->loaded();
            }))
            return nullptr;
        decorate();
        return review;
    }
};

TEST_F(ReviewScreens, TheRequestNamesTheMatchAndItsGame)
{
    ASSERT_TRUE(open());
    // The body is the 64-bit match id followed by the game key, both as open() put them in the
    // state. Comparing the whole list also proves that the request went out once.
    EXPECT_EQ(world.sent("GET_MATCH_DATA"),
              QList<QByteArray>{request("GET_MATCH_DATA", wire::int64(41) + wire::ascii("mystery_xiangqi"))});
    // No table request in replay mode, and no seat buttons.
    EXPECT_TRUE(world.sent("GET_TABLE_DATA_EX").isEmpty());
    EXPECT_FALSE(ChessTable::instance()->layout().sit->node()->activeSelf());
}

TEST_F(ReviewScreens, APlayersPopupCoversTheMediaBarWhileOpen)
{
    ReviewPlayer* review = open();
    ASSERT_TRUE(review);
    ChessTable* table = ChessTable::instance();
    engine::Node* media = review->widgets().media;
    ASSERT_TRUE(media->activeSelf());
    // Red, seated by colour, though the reply lists black first.
    EXPECT_EQ(table->seats().at(0).name, QStringLiteral("nguyenvanthanh"));
    table->layout().seats[0].avatarTap->invoke();
    // The bar is hidden and shown again on a later frame, not inside the tap itself, so both
    // directions are waited for.
    ASSERT_TRUE(world.stepUntil([&] { return !media->activeSelf(); }));
    EXPECT_TRUE(table->layout().playerPopup.popup->activeSelf());
    table->layout().playerPopup.close->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return media->activeSelf(); }));
    EXPECT_FALSE(table->layout().playerPopup.popup->activeSelf());
}

TEST_F(ReviewScreens, TheStartPopup)
{
    ReviewPlayer* review = open();
    ASSERT_TRUE(review);
    // The start popup opens by itself after loading. It is measured half a second after turning
    // active, not on its first frame.
    ASSERT_TRUE(world.stepUntil([&] { return review->widgets().startPopup->activeSelf(); }));
    world.step(0.5);
    EXPECT_TABLE_CLEAN(world, "xiangqi_review_start");
}

TEST_F(ReviewScreens, TheControlsMidReview)
{
    ReviewPlayer* review = open();
    ASSERT_TRUE(review);
    ASSERT_TRUE(world.stepUntil([&] { return review->widgets().startPopup->activeSelf(); }));
    world.step(0.5);
    // The start popup is closed first, so that the controls are measured without it on top.
    review->widgets().closeStart->invoke();
    review->chessReviewMoveAnimation(QStringLiteral("play"));
    // Step 2 of 3 with the board at rest falls between two moves of a run that has one left, which
    // is why the pause button must still be showing.
    ASSERT_TRUE(world.stepUntil([&] { return review->reviewStep() == 2 && !XiangqiWorld::board()->busy(); }));
    ASSERT_TRUE(review->widgets().pause->node()->activeSelf());
    EXPECT_TABLE_CLEAN(world, "xiangqi_review_controls");
}

TEST_F(ReviewScreens, TheEndPopup)
{
    ReviewPlayer* review = open();
    ASSERT_TRUE(review);
    review->chessReviewMoveAnimation(QStringLiteral("last"));
    // The popup alone is not enough: the run to the end must have stopped as well, or the step
    // count and the layout could still change.
    ASSERT_TRUE(world.stepUntil([&] { return review->widgets().endPopup->activeSelf() && !review->running(); }));
    world.step(0.5);
    EXPECT_EQ(review->reviewStep(), 3);
    EXPECT_TABLE_CLEAN(world, "xiangqi_review_end");
}

} // namespace
} // namespace games::boards::test
