// The face-down variant: hidden pieces move as the piece of their square until the server
// reveals them, its elephants and revealed advisors roam, and the reveal pairs of a move.
#include "tests/games/boards/xiangqi/rules/xiangqi_board_text.h"

#include <gtest/gtest.h>

namespace games::boards::xiangqi::rules {
namespace {

using testing::board;
using testing::targets;

struct HintCase {
    const char* rule;
    const char* pieces;
    Variant variant;
    int from;
    std::vector<int> expected;
};

const HintCase kHintCases[] = {
    {"a hidden piece on a chariot's square moves as a chariot", "K4 k84 ?R0", Variant::FaceDown, 0,
     {1, 2, 3, 9, 18, 27, 36, 45, 54, 63, 72, 81}},
    {"a hidden piece on a cannon's square moves as a cannon", "K4 k84 ?C19 ?P28 p46", Variant::FaceDown, 19,
     {1, 10, 18, 20, 21, 22, 23, 24, 25, 26, 46}},
    {"a hidden advisor keeps to the palace", "K4 k84 ?A23", Variant::FaceDown, 23, {13}},
    {"a revealed advisor steps diagonally anywhere", "K4 k84 A23", Variant::FaceDown, 23, {13, 15, 31, 33}},
    {"in the plain game the same advisor keeps to the palace", "K4 k84 A23", Variant::Plain, 23, {13}},
    {"an elephant crosses the river", "K4 k84 B38", Variant::FaceDown, 38, {18, 22, 54, 58}},
    {"a taken eye still stops it", "K4 k84 B38 p48", Variant::FaceDown, 38, {18, 22, 54}},
    {"a black elephant crosses toward red", "K4 k84 b47", Variant::FaceDown, 47, {27, 31, 63, 67}},
    {"a hidden elephant on its square moves the same", "K4 k84 ?B2 P10", Variant::FaceDown, 2, {22}},
    {"a hidden soldier moves as a soldier", "K4 k84 ?p54", Variant::FaceDown, 54, {45}},
    {"the facing rule pins a hidden piece too", "K4 ?N13 k85", Variant::FaceDown, 13, {}},
};

TEST(XiangqiFaceDown, HiddenAndRevealedPiecesMoveByTheirRules)
{
    for (const HintCase& c : kHintCases) {
        std::vector<int> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(targets(board(c.pieces, Side::Red, c.variant), c.from), expected) << c.rule;
    }
}

TEST(XiangqiFaceDown, RoamingElephantsAndAdvisorsGiveCheck)
{
    // Black's elephant on 24 reaches 4 over its empty eye 14; its advisor on 14 steps to 4.
    EXPECT_TRUE(board("K4 k84 b24", Side::Red, Variant::FaceDown).inCheck(Side::Red));
    EXPECT_FALSE(board("K4 k84 b24 P14", Side::Red, Variant::FaceDown).inCheck(Side::Red));
    EXPECT_TRUE(board("K4 k84 a14", Side::Red, Variant::FaceDown).inCheck(Side::Red));
    EXPECT_FALSE(board("K4 k84 ?a14", Side::Red, Variant::FaceDown).inCheck(Side::Red));
    EXPECT_FALSE(board("K4 k84 b24", Side::Red, Variant::Plain).inCheck(Side::Red));
    EXPECT_FALSE(board("K4 k84 a14", Side::Red, Variant::Plain).inCheck(Side::Red));
}

TEST(XiangqiFaceDown, AChariotsSquareMovesAsAChariotUntilRevealedAsACannon)
{
    Position p = Position::start(Variant::FaceDown);
    const Move up{0, 9};
    ASSERT_TRUE(p.isLegal(up));
    p.play(up, Kind::Cannon);
    EXPECT_FALSE(p.at(9).hidden);
    EXPECT_EQ(p.at(9).kind, Kind::Cannon);
    EXPECT_EQ(p.at(9).origin, 33);
    p.play({81, 72}); // black's hidden chariot-square piece, not revealed by the server
    EXPECT_TRUE(p.at(72).hidden);
    // From 9 a cannon: back to 0, along row 1 to 17, and up the file over the soldier-square
    // piece on 27 onto black's on 54.
    EXPECT_EQ(targets(p, 9), (std::vector<int>{0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 54}));
}

TEST(XiangqiFaceDown, TakingBackARevealHidesThePieceAgain)
{
    Position p = Position::start(Variant::FaceDown);
    const std::string before = p.fen();
    const Move m{25, 88};
    const Undo u = p.make(m, Kind::Chariot);
    EXPECT_EQ(p.at(88).kind, Kind::Chariot);
    EXPECT_FALSE(p.at(88).hidden);
    p.unmake(m, u);
    EXPECT_EQ(p.fen(), before);
    EXPECT_TRUE(p.at(25).hidden);
    EXPECT_EQ(p.at(25).kind, Kind::Cannon);
    EXPECT_EQ(p.at(88), (Piece{Kind::Horse, Side::Black, true, -50}));
}

TEST(XiangqiFaceDown, NoRevealMakesAGeneralOrTouchesAFaceUpPiece)
{
    Position p = board("K4 k84 ?R0 C19", Side::Red, Variant::FaceDown);
    p.play({0, 9}, Kind::General);
    EXPECT_TRUE(p.at(9).hidden);
    EXPECT_EQ(p.at(9).kind, Kind::Chariot);
    EXPECT_EQ(p.generalSquare(Side::Red), 4);
    p.setToMove(Side::Red);
    p.play({19, 20}, Kind::Horse);
    EXPECT_EQ(p.at(20).kind, Kind::Cannon);
}

struct RevealCase {
    const char* rule;
    Move move;
    std::vector<Reveal> pairs;
    Kind expected;
};

// On the face-down start: the piece of origin 41 on 19 moves as a cannon, quietly to 22 or
// over the screen on 64 onto black's horse-square piece (-49) on 82; 33 holds origin 58.
const RevealCase kRevealCases[] = {
    {"a quiet move, the pair names the mover", {19, 22}, {{41, 49}}, Kind::Horse},
    {"a quiet move, the pair names another piece", {19, 22}, {{42, 49}}, Kind::None},
    {"codes compare exactly, 58 is not 18", {33, 42}, {{18, 33}}, Kind::None},
    {"a face code of the other side reveals nothing", {19, 22}, {{41, -49}}, Kind::None},
    {"a face code of no piece reveals nothing", {19, 22}, {{41, 7}}, Kind::None},
    {"no pair, no reveal", {19, 22}, {}, Kind::None},
    {"a capture with one pair naming the taken piece", {19, 82}, {{-49, -33}}, Kind::None},
    {"a capture with one pair naming the mover", {19, 82}, {{41, 25}}, Kind::Elephant},
    {"a capture with two pairs: the first is the mover's", {19, 82}, {{41, 17}, {-49, -57}}, Kind::Advisor},
    {"two pairs whose second is not the taken piece reveal neither", {19, 82}, {{41, 17}, {-50, -57}}, Kind::None},
};

TEST(XiangqiFaceDown, TheRevealPairsOfAMoveNameTheMoversNewKind)
{
    const Position p = Position::start(Variant::FaceDown);
    for (const RevealCase& c : kRevealCases)
        EXPECT_EQ(movedReveal(p, c.move, c.pairs), c.expected) << c.rule;
    const Reveal one[] = {{41, 49}};
    EXPECT_EQ(movedReveal(p, {200, 3}, one), Kind::None);
}

TEST(XiangqiFaceDown, TheBoardBlockHidesWhatItSaysIsFaceDown)
{
    const WireRecord records[] = {
        {8, 8, 4, false},      // a general is never hidden
        {-8, -8, 84, true},
        {33, 33, 0, false},    // hidden, moving as a chariot
        {-41, -49, 64, true},  // revealed as a horse on a cannon's square
    };
    const Position p = Position::fromWire(records, Side::Red, Variant::FaceDown);
    EXPECT_FALSE(p.at(4).hidden);
    EXPECT_EQ(p.at(0), (Piece{Kind::Chariot, Side::Red, true, 33}));
    EXPECT_EQ(p.at(64), (Piece{Kind::Horse, Side::Black, false, -41}));
    // The plain game hides nothing.
    EXPECT_FALSE(Position::fromWire(records, Side::Red, Variant::Plain).at(0).hidden);
}

} // namespace
} // namespace games::boards::xiangqi::rules
