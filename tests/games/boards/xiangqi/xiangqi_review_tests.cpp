// The match review at the xiangqi table: a match played against the demo's bot, reviewed from
// its result popup and stepped to the end and back with the board compared to the match's own
// positions; "first" from the first move; steps asked during a flight; the demo's record with
// bad lines; and the review's screen with its controls.
#include "tests/games/boards/xiangqi/xiangqi_demo_match.h"
#include "tests/games/boards/xiangqi/xiangqi_screen_rules.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/common/review_player.h"
#include "games/boards/common/review_scene.h"
#include "games/boards/xiangqi/xiangqi_board.h"
#include "tests/qt_print.h"
#include "tests/support/log_catcher.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/xiangqi/match_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace games::boards::test {
namespace {

using Pieces = std::vector<std::tuple<int, int, int, bool>>; // square, origin, face, face up

Pieces piecesOf(const std::vector<BoardPiece>& pieces)
{
    Pieces out;
    for (const BoardPiece& p : pieces)
        if (p.square >= 0)
            out.emplace_back(p.square, p.origin, p.face, p.faceUp);
    std::sort(out.begin(), out.end());
    return out;
}

ReviewPlayer* review()
{
    ChessTable* table = ChessTable::instance();
    return table && table->layout().screen ? table->layout().screen->getComponent<ReviewPlayer>() : nullptr;
}

class ReviewAtTheTable : public XiangqiDemoBase {
protected:
    // Plays a few moves against the bot, keeping each position the table showed at rest, then
    // gives the match up.
    void playAndGiveUp(const QString& gameKey, int plies)
    {
        openMatch(gameKey);
        for (int ply = 0; ply < plies && table->matchRunning(); ++ply) {
            ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning() || myTurn(); }));
            if (!table->matchRunning())
                break;
            shown[board->movesLanded()] = piecesOf(board->piecesOnBoard());
            const int landed = board->movesLanded();
            ASSERT_TRUE(playOnce(std::uint64_t(ply) * 5 + 3));
            ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning() || board->movesLanded() > landed; }));
        }
        if (table->matchRunning()) {
            ASSERT_TRUE(world.stepUntil([&] { return myTurn(); }));
            table->layout().surrender->invoke();
        }
        ASSERT_TRUE(world.stepUntil([&] { return table->layout().result.popup->activeSelf() && !board->busy(); }));
        played = board->movesLanded();
        shown[played] = piecesOf(board->piecesOnBoard());
    }
    // The result popup's "Xem lại", through the transition scene to the table in replay mode.
    void openReview()
    {
        ChessTable* old = table;
        engine::Node* button = table->layout().result.popup->findChild(u"Review");
        ASSERT_TRUE(button);
        ASSERT_FALSE(old->handlers().commands().isEmpty());
        button->getComponent<engine::Button>()->invoke();
        // Leaving starts at once: the old screen lets go of its place and its handlers before the
        // review's screen is built.
        EXPECT_EQ(ChessTable::instance(), nullptr);
        EXPECT_TRUE(old->handlers().commands().isEmpty());
        ASSERT_TRUE(world.stepUntil([&] {
            return ChessTable::instance() && ChessTable::instance() != old && world.shownScene() == u"TableChessTuongScene"
                   && review() && review()->loaded() && XiangqiWorld::board() && !XiangqiWorld::board()->busy();
        }));
        table = ChessTable::instance();
        board = XiangqiWorld::board();
    }
    void press(engine::Button* button) { button->invoke(); }
    bool settledAt(int step) { return review()->reviewStep() == step && !board->busy(); }
    void expectPosition(int step)
    {
        ASSERT_LT(std::size_t(step), review()->plan().positions.size());
        EXPECT_EQ(piecesOf(board->piecesOnBoard()), piecesOf(review()->plan().positions[std::size_t(step)].pieces))
            << "step " << step;
        if (const auto it = shown.find(step); it != shown.end()) {
            EXPECT_EQ(piecesOf(board->piecesOnBoard()), it->second) << "step " << step << " as played";
        }
    }

    std::map<int, Pieces> shown;
    int played = 0;
};

class ReviewOfEachGame : public ReviewAtTheTable, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReviewOfEachGame, StepsToTheEndAndBackAsTheMatchWent)
{
    const QString gameKey = QString::fromLatin1(GetParam());
    playAndGiveUp(gameKey, 8);
    ASSERT_GT(played, 4);
    openReview();
    const services::AppState& state = services::AppState::instance();
    EXPECT_EQ(state.chessMode, QStringLiteral("replay"));
    EXPECT_EQ(state.chessReviewGameKey, gameKey);
    EXPECT_EQ(state.chessReviewMatchId, demo::xiangqi::kLastMatchId);
    ReviewPlayer* r = review();
    ASSERT_EQ(r->moves(), played);
    // The players on their colours: the player sat where the match put it.
    const ReviewWidgets& w = r->widgets();
    EXPECT_TRUE(w.media->activeSelf());
    EXPECT_TRUE(w.play->node()->activeSelf());
    for (int step = 0; step <= played; ++step) {
        expectPosition(step);
        if (step == played)
            break;
        press(w.next);
        ASSERT_TRUE(world.stepUntil([&] { return settledAt(step + 1); })) << step;
    }
    // Nothing past the end.
    press(w.next);
    world.step(0.5);
    EXPECT_EQ(r->reviewStep(), played);
    for (int step = played; step > 0; --step) {
        press(w.pre);
        ASSERT_TRUE(world.stepUntil([&] { return settledAt(step - 1); })) << step;
        expectPosition(step - 1);
    }
    press(w.pre);
    world.step(0.5);
    EXPECT_EQ(r->reviewStep(), 0);
    EXPECT_EQ(board->takenCount(true) + board->takenCount(false), 0);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, ReviewOfEachGame, ::testing::Values("xiangqi", "mystery_xiangqi"));

TEST_F(ReviewAtTheTable, FirstAndLastRunToEitherEnd)
{
    playAndGiveUp(QStringLiteral("mystery_xiangqi"), 4);
    openReview();
    const ReviewWidgets& w = review()->widgets();
    press(w.next);
    ASSERT_TRUE(world.stepUntil([&] { return settledAt(1); }));
    // From the first move too: the first move is undone.
    press(w.first);
    EXPECT_TRUE(w.pause->node()->activeSelf());
    ASSERT_TRUE(world.stepUntil([&] { return settledAt(0) && !review()->running(); }));
    expectPosition(0);
    EXPECT_TRUE(w.play->node()->activeSelf());
    press(w.last);
    ASSERT_TRUE(world.stepUntil([&] { return settledAt(played) && !review()->running(); }));
    expectPosition(played);
    // The end popup follows the last step.
    ASSERT_TRUE(world.stepUntil([&] { return w.endPopup->activeSelf(); }));
    press(w.first);
    ASSERT_TRUE(world.stepUntil([&] { return settledAt(0) && !review()->running(); }));
    expectPosition(0);
    // The back button leaves the review for where it was opened from.
    const QString from = services::AppState::instance().currentScreen;
    ASSERT_FALSE(from.isEmpty());
    table->layout().back->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == from && !ChessTable::instance(); }));
}

TEST_F(ReviewAtTheTable, AStepAskedDuringAFlightIsIgnored)
{
    playAndGiveUp(QStringLiteral("xiangqi"), 4);
    openReview();
    const ReviewWidgets& w = review()->widgets();
    // Two steps in one frame: one flight, one step.
    press(w.next);
    press(w.next);
    EXPECT_TRUE(board->busy());
    EXPECT_EQ(review()->reviewStep(), 1);
    ASSERT_TRUE(world.stepUntil([&] { return !board->busy(); }));
    expectPosition(1);
    // Back while the next flight runs: ignored, the flight lands where it was going.
    press(w.next);
    world.step(0.1);
    ASSERT_TRUE(board->busy());
    press(w.pre);
    ASSERT_TRUE(world.stepUntil([&] { return !board->busy(); }));
    EXPECT_EQ(review()->reviewStep(), 2);
    expectPosition(2);
    // Play, with steps pressed in the middle of its flights: every move still lands once.
    press(w.play);
    int pressed = 0;
    for (int i = 0; i < 200 && review()->running(); ++i) {
        world.step(0.05);
        if (board->busy()) {
            press(w.next);
            press(w.pre);
            ++pressed;
        }
    }
    EXPECT_GT(pressed, 0);
    ASSERT_TRUE(world.stepUntil([&] { return !review()->running() && !board->busy(); }));
    EXPECT_EQ(review()->reviewStep(), played);
    expectPosition(played);
}

class FlawedRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Instant});
        demo::addAllRules(world.server(), demoWorld);
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("Lobby"));
        services::AppState& state = services::AppState::instance();
        state.currentScreen = QStringLiteral("Lobby");
        state.chessMode = QStringLiteral("replay");
        state.chessReviewMatchId = demo::xiangqi::kFlawedRecordId;
        state.chessReviewGameKey = QStringLiteral("xiangqi");
    }

    XiangqiWorld world;
    std::shared_ptr<demo::DemoWorld> demoWorld;
};

TEST_F(FlawedRecord, ItsBadLinesAreSkippedAndTheRestReplayed)
{
    testsupport::LogCatcher log;
    openThroughReviewScene(&world.engine(), QStringLiteral("TableChessTuongScene"));
    ASSERT_TRUE(world.stepUntil([] { return review() && review()->loaded(); }));
    ReviewPlayer* r = review();
    EXPECT_EQ(r->record()->skippedLines, 4);
    EXPECT_EQ(log.count(QStringLiteral("review: a bad record line skipped")), 3) << log.text();
    EXPECT_EQ(log.count(QStringLiteral("review: a short record line skipped")), 1) << log.text();
    ASSERT_EQ(r->moves(), 2);
    // Seated by colour, though the server lists black first.
    ChessTable* table = ChessTable::instance();
    EXPECT_EQ(table->seats().at(0).name, QStringLiteral("Sen"));
    EXPECT_EQ(table->seats().at(1).name, QStringLiteral("Cuc"));
    // The lines after the bad ones were read: the end and its texts.
    EXPECT_EQ(r->texts().result, QStringLiteral("Cờ Tướng - 5000 Gold<b>\nSen xin hàng, Cuc giành chiến thắng</b>"));
    ASSERT_TRUE(world.stepUntil([&] { return r->widgets().startPopup->activeSelf(); }));
    // Both moves replay; the connection still answers.
    xiangqi::XiangqiBoard* board = XiangqiWorld::board();
    r->chessReviewMoveAnimation(QStringLiteral("last"));
    ASSERT_TRUE(world.stepUntil([&] { return r->reviewStep() == 2 && !board->busy(); }));
    EXPECT_EQ(board->pieceAt(22)->name(), QStringLiteral("41phaored.41open"));
    EXPECT_EQ(board->pieceAt(67)->name(), QStringLiteral("-42phaoblack.-42open"));
    EXPECT_TRUE(world.roundTrip());
}

TEST_F(FlawedRecord, AnUnknownMatchLeavesTheBoardEmpty)
{
    services::AppState::instance().chessReviewMatchId = 99999;
    openThroughReviewScene(&world.engine(), QStringLiteral("TableChessTuongScene"));
    ASSERT_TRUE(world.stepUntil([] { return review() != nullptr; }));
    world.step(1.0);
    EXPECT_FALSE(review()->loaded());
    EXPECT_FALSE(review()->widgets().startPopup->activeSelf());
    EXPECT_EQ(XiangqiWorld::board()->piecesOnBoard().size(), 0u);
}

} // namespace
} // namespace games::boards::test
