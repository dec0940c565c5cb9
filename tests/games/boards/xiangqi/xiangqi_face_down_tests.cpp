// The face-down game at the table: hidden pieces move as the piece of their square, a reveal
// turns the moved and the captured piece by their exact origin codes, the variant's elephants
// and advisors; and a whole face-down match against the demo's bot.
#include "tests/games/boards/xiangqi/xiangqi_demo_match.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/face_down.h"
#include "games/boards/xiangqi/xiangqi_board.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace games::boards::test {
namespace {

namespace rules = games::boards::xiangqi::rules;
using xiangqi::FaceReveals;

std::vector<int> sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

struct TargetCase {
    const char* name;
    std::vector<BoardPiece> pieces; // origin, face, square, face up
    int square;
    rules::Variant variant;
    std::vector<int> targets;
};

class FaceDownTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(FaceDownTargets, FollowTheVariantsRules)
{
    const TargetCase& c = GetParam();
    EXPECT_EQ(sorted(xiangqi::variantTargets(c.pieces, c.square, c.variant)), sorted(c.targets));
}

const BoardPiece kRedGeneral{8, 8, 4, true};
const BoardPiece kBlackGeneral{-8, -8, 84, true};
constexpr auto kFaceDown = rules::Variant::FaceDown;
constexpr auto kPlain = rules::Variant::Plain;

INSTANTIATE_TEST_SUITE_P(
    Positions, FaceDownTargets,
    ::testing::Values(
        // A hidden piece on a chariot's square moves as a chariot...
        TargetCase{"HiddenMovesAsItsSquare", {kRedGeneral, kBlackGeneral, {33, 33, 0, false}}, 0, kFaceDown,
                   {1, 2, 3, 9, 18, 27, 36, 45, 54, 63, 72, 81}},
        // ...and once revealed as a cannon, as a cannon: over its screen only to a capture.
        TargetCase{"RevealedMovesAsItsFace",
                   {kRedGeneral, kBlackGeneral, {33, 41, 0, true}, {57, 57, 27, false}, {-57, -57, 54, false}},
                   0,
                   kFaceDown,
                   {1, 2, 3, 9, 18, 54}},
        // A revealed advisor leaves its palace; a hidden one keeps to it.
        TargetCase{"RevealedAdvisorRoams", {kRedGeneral, kBlackGeneral, {18, 17, 3, true}}, 3, kFaceDown, {11, 13}},
        TargetCase{"HiddenAdvisorKeepsThePalace", {kRedGeneral, kBlackGeneral, {17, 17, 3, false}}, 3, kFaceDown, {13}},
        // The elephant crosses the river in this variant, not in the plain one.
        TargetCase{"ElephantCrossesTheRiver", {kRedGeneral, kBlackGeneral, {25, 25, 38, true}}, 38, kFaceDown,
                   {18, 22, 54, 58}},
        TargetCase{"PlainElephantStaysHome", {kRedGeneral, kBlackGeneral, {25, 25, 38, true}}, 38, kPlain, {18, 22}},
        // An occupied eye still blocks it, an opposing piece's too.
        TargetCase{"EyeBlocksAcrossTheRiver", {kRedGeneral, kBlackGeneral, {25, 25, 38, true}, {-57, -57, 48, true}}, 38,
                   kFaceDown, {18, 22, 54}},
        // A black hidden horse on its square: the plain horse's moves, its leg toward 83 blocked.
        TargetCase{"BlackHiddenHorse", {kRedGeneral, kBlackGeneral, {-49, -49, 82, false}, {-25, -25, 83, false}}, 82,
                   kFaceDown, {63, 65}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RevealCase {
    const char* name;
    int moved;
    std::optional<int> captured;
    std::vector<std::pair<int, int>> pairs;
    std::optional<int> movedFace;
    std::optional<int> capturedFace;
};

class FaceDownReveals : public ::testing::TestWithParam<RevealCase> {};

TEST_P(FaceDownReveals, NameTheirPiecesByExactOrigin)
{
    const RevealCase& c = GetParam();
    const FaceReveals r = xiangqi::revealsOf(c.moved, c.captured, c.pairs);
    EXPECT_EQ(r.moved, c.movedFace);
    EXPECT_EQ(r.captured, c.capturedFace);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FaceDownReveals,
    ::testing::Values(RevealCase{"QuietMove", 33, std::nullopt, {{33, 41}}, 41, std::nullopt},
                      RevealCase{"QuietMoveOfAnotherPiece", 33, std::nullopt, {{34, 41}}, std::nullopt, std::nullopt},
                      // Exact codes: the black piece of the same kind is another piece.
                      RevealCase{"SameKindOtherColour", 33, std::nullopt, {{-33, -41}}, std::nullopt, std::nullopt},
                      RevealCase{"OnePairForTheCaptured", 41, -49, {{-49, -33}}, std::nullopt, -33},
                      RevealCase{"OnePairForTheMover", 41, -49, {{41, 57}}, 57, std::nullopt},
                      RevealCase{"TwoPairs", 41, -49, {{41, 57}, {-49, -33}}, 57, -33},
                      RevealCase{"TwoPairsNotNamingTheCaptured", 41, -49, {{41, 57}, {-50, -33}}, std::nullopt,
                                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

const std::vector<TablePlayer> kPlayers{{0, "toi", 150000, true, true}, {1, "ban_co", 90000}};

class FaceDownBoard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("mystery_xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
        ASSERT_TRUE(world.openXiangqi(1, snapshotWithBoard(0, true, kPlayers, facedBoardFields(faceDownOpening()))));
        ASSERT_TRUE(world.stepUntil([] { return XiangqiWorld::board() && XiangqiWorld::board()->pieceAt(0); }));
        board = XiangqiWorld::board();
    }
    static QString label(engine::Node* piece)
    {
        engine::Node* l = piece ? piece->findChild(u"Label") : nullptr;
        auto* text = l ? l->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : QStringLiteral("?");
    }
    void play(const QByteArray& move)
    {
        const int landed = board->movesLanded();
        world.pushFields("MOVE", move);
        ASSERT_TRUE(world.stepUntil([&] { return board->movesLanded() > landed && !board->busy(); }));
    }

    XiangqiWorld world;
    xiangqi::XiangqiBoard* board = nullptr;
};

TEST_F(FaceDownBoard, HiddenPiecesShowTheirBackAndMoveAsTheirSquare)
{
    engine::Node* chariot = board->pieceAt(0);
    EXPECT_EQ(chariot->name(), QStringLiteral("33xered.33"));
    EXPECT_EQ(label(chariot), QString());
    EXPECT_EQ(label(board->pieceAt(4)), QStringLiteral("Tướng"));
    board->clickPiece(0);
    EXPECT_EQ(sorted(board->hints()), (std::vector<int>{9, 18}));
}

TEST_F(FaceDownBoard, AMovedPieceTurnsUpAsTheFaceItsPairNames)
{
    engine::Node* piece = board->pieceAt(0);
    play(revealingMoveFields(0, 9, {{33, 41}}));
    EXPECT_EQ(board->pieceAt(9), piece);
    EXPECT_EQ(piece->name(), QStringLiteral("33phaored.33open"));
    EXPECT_EQ(label(piece), QStringLiteral("Pháo"));
    EXPECT_EQ(piece->scale(), QPointF(1, 1));
    // Now a cannon: along its rank and file, back home, over the soldier at 27 to the hidden black
    // piece at 54.
    board->clickPiece(9);
    EXPECT_EQ(sorted(board->hints()), (std::vector<int>{0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 54}));
}

TEST_F(FaceDownBoard, ACapturedHiddenPieceTurnsUpOnItsWayToItsRow)
{
    engine::Node* taken = board->pieceAt(82);
    play(revealingMoveFields(19, 82, {{41, 57}, {-49, -33}}));
    EXPECT_EQ(board->pieceAt(82)->name(), QStringLiteral("41totred.41open"));
    EXPECT_EQ(taken->parent(), ChessTable::instance()->layout().topTaken);
    EXPECT_EQ(taken->name(), QStringLiteral("-49xeblack.-49open"));
    EXPECT_EQ(label(taken), QStringLiteral("Xe"));
}

TEST_F(FaceDownBoard, OnlyAnOpposingPieceTakenFaceDownIsMarked)
{
    engine::Node* black = board->pieceAt(82);
    play(revealingMoveFields(19, 82, {{41, 57}, {-49, -33}}));
    EXPECT_TRUE(xiangqi::hiddenMarked(black));
    // The opponent takes my hidden horse: no mark on my own piece.
    engine::Node* mine = board->pieceAt(1);
    play(revealingMoveFields(64, 1, {{-41, -57}, {49, 25}}));
    EXPECT_EQ(mine->parent(), ChessTable::instance()->layout().bottomTaken);
    EXPECT_FALSE(xiangqi::hiddenMarked(mine));
}

TEST_F(FaceDownBoard, TheSnapshotMarksTheTakenPiecesItNames)
{
    std::vector<FacedPiece> pieces = faceDownOpening();
    pieces.push_back({-50, -50, -1, false});
    pieces.push_back({-42, -42, -1, false});
    const auto onBoard = std::remove_if(pieces.begin(), pieces.end() - 2,
                                        [](const FacedPiece& p) { return p.origin == -50 || p.origin == -42; });
    pieces.erase(onBoard, pieces.end() - 2);
    world.pushFields("START_MATCH", wire::byte(0) + facedBoardFields(pieces, {-50}));
    ASSERT_TRUE(world.stepUntil([&] { return board->takenCount(false) == 2 && !board->busy(); }));
    int marked = 0;
    for (const auto& piece : ChessTable::instance()->layout().topTaken->children()) {
        if (!xiangqi::hiddenMarked(piece.get()))
            continue;
        EXPECT_EQ(piece->name(), QStringLiteral("-50mablack.-50"));
        ++marked;
    }
    EXPECT_EQ(marked, 1);
}

TEST_F(FaceDownBoard, TwoPairsThatMissTheCapturedPieceTurnNeither)
{
    engine::Node* taken = board->pieceAt(82);
    play(revealingMoveFields(19, 82, {{41, 57}, {-50, -33}}));
    EXPECT_EQ(board->pieceAt(82)->name(), QStringLiteral("41phaored.41"));
    EXPECT_EQ(taken->name(), QStringLiteral("-49mablack.-49"));
    EXPECT_EQ(label(taken), QString());
}

TEST_F(FaceDownBoard, APairOfTheOtherColoursPieceTurnsNothing)
{
    // The black chariot's name holds the red chariot's code: only the exact code counts.
    play(revealingMoveFields(81, 72, {{33, 41}}));
    EXPECT_EQ(board->pieceAt(72)->name(), QStringLiteral("-33xeblack.-33"));
    play(revealingMoveFields(0, 9, {{-33, -41}}));
    EXPECT_EQ(board->pieceAt(9)->name(), QStringLiteral("33xered.33"));
}

class FaceDownDemo : public XiangqiDemoBase {
protected:
    void SetUp() override { openMatch(QStringLiteral("mystery_xiangqi")); }
};

TEST_F(FaceDownDemo, AWholeMatchAgainstTheBot)
{
    ASSERT_EQ(variant, rules::Variant::FaceDown);
    // At the start only the generals show their faces (the bot may have made its first move).
    int hidden = 0;
    for (const BoardPiece& p : board->piecesOnBoard())
        hidden += p.faceUp ? 0 : 1;
    EXPECT_GE(hidden, 28);
    playOn(300);
    if (table->matchRunning()) {
        // No mate in sight: the player gives the match up.
        table->layout().surrender->invoke();
        ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning(); }));
    }
    ASSERT_TRUE(world.stepUntil([&] { return table->layout().result.popup->activeSelf() && !board->busy(); }));
    // Every piece that left its square turned up on the way, and some turned up as another kind.
    const rules::Position opening = rules::Position::start(rules::Variant::FaceDown);
    int turned = 0;
    int asOther = 0;
    for (const BoardPiece& p : board->piecesOnBoard()) {
        const bool home = opening.at(p.square).origin == p.origin;
        if (!home) {
            EXPECT_TRUE(p.faceUp) << p.origin << " on " << p.square;
        }
        turned += p.faceUp && std::abs(p.origin) != 8 ? 1 : 0;
        asOther += rules::kindOfCode(p.face) != rules::kindOfCode(p.origin) ? 1 : 0;
    }
    EXPECT_GT(turned, 0) << board->movesLanded() << " moves";
    EXPECT_GT(asOther, 0);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

} // namespace
} // namespace games::boards::test
