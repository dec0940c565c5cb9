// Each xiangqi rule on a hand-set position: where one piece may go, checks and their answers,
// the end of a match, and the board block read from the wire.
#include "tests/games/boards/xiangqi/rules/xiangqi_board_text.h"

#include <gtest/gtest.h>

namespace games::boards::xiangqi::rules {
namespace {

using testing::board;
using testing::legalTexts;
using testing::targets;

// Squares count row by row from red's home row, nine to a row: 84 = 9 * 9 + 3 is file 3 of row 9.
// In `pieces` an upper-case letter is a red piece and a lower-case one a black piece, followed by
// its square. `expected` may be in any order.
struct TargetCase {
    const char* rule;
    const char* pieces;
    int from;
    std::vector<int> expected;
};

// Red's general sits on 4 and black's on 84 unless a case needs them elsewhere; on different
// files they do not face each other.
const TargetCase kTargetCases[] = {
    {"horse: a blocked leg stops both steps over it", "K4 k84 N1 P10", 1, {12}},
    {"horse: a piece beside it blocks the steps toward it", "K4 k84 N40 p41", 40, {21, 23, 29, 47, 57, 59}},
    {"horse: an opposing piece on the leg blocks too", "K4 k84 N40 p31", 40, {29, 33, 47, 51, 57, 59}},
    {"elephant: a taken eye stops the step", "K4 k84 B2 P10", 2, {22}},
    {"elephant: a taken eye stops a capture as well", "K4 k84 B2 P10 r18", 2, {22}},
    {"elephant: never across the river", "K4 k84 B38", 38, {18, 22}},
    {"elephant: black's stays on its half", "K4 k84 b47", 47, {63, 67}},
    {"advisor: a corner goes to the centre", "K4 k84 A3", 3, {13}},
    {"advisor: the centre goes to the four corners", "K4 k84 A13", 13, {3, 5, 21, 23}},
    {"advisor: off the palace diagonals, nothing", "K4 k84 A12", 12, {}},
    {"general: stays in the palace", "K4 k84 P66", 4, {3, 5, 13}},
    {"general: nor onto an open file facing the other", "K4 k84", 4, {5, 13}},
    {"general: may not step onto the other general's open file", "K3 k85", 3, {12}},
    {"general: takes an unguarded neighbour", "K4 k84 P66 p13", 4, {3, 5, 13}},
    {"general: not a guarded one", "K4 k84 P66 p13 r67", 4, {3, 5}},
    {"chariot: 17 squares on an open board", "K3 k86 R40", 40, {4, 13, 22, 31, 49, 58, 67, 76, 85, 36, 37, 38, 39, 41, 42, 43, 44}},
    {"chariot: stops at the first piece, taking it when opposing", "K3 k86 R40 P42 p58", 40, {4, 13, 22, 31, 36, 37, 38, 39, 41, 49, 58}},
    {"cannon: moves to empty squares, takes over one screen", "K4 k84 C19 P37 r55", 19, {1, 10, 18, 20, 21, 22, 23, 24, 25, 26, 28, 55}},
    {"cannon: never takes its own piece beyond the screen", "K4 k84 C19 p37 P55", 19, {1, 10, 18, 20, 21, 22, 23, 24, 25, 26, 28}},
    {"cannon: takes only the first piece beyond the screen", "K4 k84 C19 P37 p46 r55", 19, {1, 10, 18, 20, 21, 22, 23, 24, 25, 26, 28, 46}},
    {"cannon: the board's edge ends a line", "K4 k84 C26 P25", 26, {8, 17, 35, 44, 53, 62, 71, 80, 89}},
    {"soldier: only forward before the river", "K4 k84 P31", 31, {40}},
    {"soldier: also sideways across it", "K4 k84 P49", 49, {48, 50, 58}},
    {"soldier: on the last row only sideways", "K3 k86 P89", 89, {88}},
    {"soldier: a side step never wraps to the next row", "K4 k84 P53", 53, {52, 62}},
    {"soldier: black's moves down the board", "K4 k84 p0", 0, {1}},
    {"soldier: black's before the river", "K4 k84 p58", 58, {49}},
    {"facing rule: a lone piece between the generals is pinned to the file", "K4 N13 k85", 13, {}},
    {"facing rule: a pinned cannon moves only along the file", "K4 C13 k85", 13, {22, 31, 40, 49, 58, 67, 76}},
    {"pin: a piece screening a chariot's check stays on the line", "K4 N22 r49 k84", 22, {}},
};

TEST(XiangqiRules, EachPieceGoesWhereItsRuleSays)
{
    for (const TargetCase& c : kTargetCases) {
        std::vector<int> expected = c.expected;
        // The comparison is by order as well as content, so the table's lists are sorted to match
        // the ascending squares that targets must give.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(targets(board(c.pieces), c.from), expected) << c.rule;
    }
}

TEST(XiangqiRules, HintsOfTheOpponentsPiecesFollowTheirSide)
{
    // Red to move, yet a black piece's hints are its own legal moves, red pieces as captures.
    const Position p = board("K4 k84 r81 P54");
    // The chariot on 81 runs down file 0 over 72 and 63 and ends by taking the red soldier on 54;
    // along row 9 it stops at 83, before its own general on 84.
    EXPECT_EQ(targets(p, 81), (std::vector<int>{54, 63, 72, 82, 83}));
    EXPECT_TRUE(targets(p, 50).empty()); // an empty square has none
    EXPECT_TRUE(targets(p, -1).empty());
    EXPECT_TRUE(targets(p, 90).empty());
}

// One position with red to move. `legal` is the whole list of red's moves as from-to, so a surplus
// move fails the case just as a missing one does.
struct CheckCase {
    const char* rule;
    const char* pieces;
    bool inCheck;
    std::vector<std::string> legal;
};

// In the cannon's case the horse on 22 is the screen, so each of its eight steps off file 4 lifts
// the check. The general may not go to 13, still behind the screen, nor to 5, where it would face
// black's general on 86.
const CheckCase kCheckCases[] = {
    // Stepping to 3 would face black's general on the open file 3.
    {"a chariot's check: step aside or block", "K4 k84 r49 R18", true, {"18-22", "4-5"}},
    {"a cannon's check: the screen may leave the line", "K4 k86 c49 N22", true, {"22-3", "22-5", "22-11", "22-15", "22-29", "22-33", "22-39", "22-41", "4-3"}},
    {"a horse's check: its leg can be blocked", "K4 k84 n23 R17", true, {"17-14", "4-13", "4-5"}},
    // Taking the soldier would face black's general on file 3.
    {"a soldier's check from beside", "K4 k84 p3", true, {"4-13", "4-5"}},
    {"the facing generals are no check when a piece stands between", "K4 N13 k85", false, {"4-3", "4-5"}},
};

TEST(XiangqiRules, ChecksAreFoundAndOnlyTheirAnswersAreLegal)
{
    for (const CheckCase& c : kCheckCases) {
        const Position p = board(c.pieces);
        EXPECT_EQ(p.inCheck(Side::Red), c.inCheck) << c.rule;
        std::vector<std::string> expected = c.legal;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(legalTexts(p), expected) << c.rule;
    }
}

TEST(XiangqiRules, NoLegalMoveLosesByMateOrStalemate)
{
    // The chariot on 0 checks along row 0, which also covers 3 and 5, and the one on 17 covers 13
    // on row 1, so no step is left.
    EXPECT_EQ(board("K4 r0 r17 k84").outcome(), Outcome::Checkmated);
    // Not in check, but 4 would face black's general on file 4 and 12 is covered from 17; 2 lies
    // outside the palace.
    const Position stalemate = board("K3 k85 r17");
    EXPECT_FALSE(stalemate.inCheck(Side::Red));
    EXPECT_EQ(stalemate.outcome(), Outcome::Stalemated);
    EXPECT_EQ(Position::start().outcome(), Outcome::Playing);
}

TEST(XiangqiRules, MakeAndUnmakeRestoreTheBoardAndTheGenerals)
{
    Position p = board("K4 k84 R13 c58");
    const std::string before = p.fen();
    const Move m{13, 58};
    ASSERT_TRUE(p.isLegal(m));
    const Undo u = p.make(m);
    EXPECT_EQ(p.at(58).kind, Kind::Chariot);
    EXPECT_TRUE(p.at(13).empty());
    EXPECT_EQ(p.toMove(), Side::Black);
    p.unmake(m, u);
    EXPECT_EQ(p.fen(), before);
    EXPECT_EQ(p.at(58).kind, Kind::Cannon);

    // This step puts the two generals face to face on file 3, so it is no legal move. make is
    // expected to carry it out all the same; only the kept square of the general is tested here.
    const Move step{4, 3};
    const Undo g = p.make(step);
    EXPECT_EQ(p.generalSquare(Side::Red), 3);
    p.unmake(step, g);
    EXPECT_EQ(p.generalSquare(Side::Red), 4);
}

TEST(XiangqiRules, IllegalMovesAreRefused)
{
    const Position p = Position::start();
    EXPECT_TRUE(p.isLegal({19, 82})); // the cannon takes the horse over a screen
    EXPECT_FALSE(p.isLegal({19, 29})); // not diagonally, nor onto its own soldier
    EXPECT_FALSE(p.isLegal({64, 55})); // black's piece on red's turn
    EXPECT_FALSE(p.isLegal({40, 49})); // an empty square
    EXPECT_FALSE(p.isLegal({200, 3}));
}

TEST(XiangqiWire, TheStartsBoardBlockGivesTheStart)
{
    std::vector<WireRecord> records;
    const Position start = Position::start();
    for (int sq = 0; sq < kSquares; ++sq) {
        if (!start.at(sq).empty())
            records.push_back({start.at(sq).origin, start.at(sq).origin, sq, true});
    }
    records.push_back({-33, -33, -1, true}); // a captured piece stays off the board
    // Starts at -1 so that the 0 expected below can only come from fromWire writing it.
    int skipped = -1;
    const Position p = Position::fromWire(records, Side::Red, Variant::Plain, &skipped);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(p.fen(), start.fen());
    EXPECT_EQ(Position(p).perft(1), 44u);
}

TEST(XiangqiWire, BadRecordsAreSkippedAndCounted)
{
    // Order matters: the general's record claims square 4 first, so the later chariot on 4 is the
    // one skipped. Three of the eight records are left, the generals and the horse on 1.
    const WireRecord records[] = {
        {8, 8, 4, true},
        {-8, -8, 84, true},
        {7, 7, 10, true},     // no such face code
        {33, 33, 90, true},   // off the board
        {34, 34, 4, true},    // a taken square
        {41, -41, 20, true},  // origin and face of two sides
        {19, 33, 21, true},   // no such origin code
        {49, 49, 1, true},
    };
    int skipped = 0;
    const Position p = Position::fromWire(records, Side::Black, Variant::Plain, &skipped);
    EXPECT_EQ(skipped, 5);
    EXPECT_EQ(p.fen(), "3k5/9/9/9/9/9/9/9/9/1N2K4 b");
    EXPECT_EQ(p.toMove(), Side::Black);
}

// The first record of a side's general wins, since a position answers with one general's square
// per side; the later one is counted as skipped and its square stays empty.
TEST(XiangqiWire, ASecondGeneralIsSkipped)
{
    const WireRecord records[] = {{8, 8, 4, true}, {8, 8, 3, true}, {-8, -8, 84, true}};
    int skipped = 0;
    const Position p = Position::fromWire(records, Side::Red, Variant::Plain, &skipped);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(p.generalSquare(Side::Red), 4);
    EXPECT_TRUE(p.at(3).empty());
}

TEST(XiangqiWire, ABoardOfMadeUpPiecesStaysWithinTheMoveList)
{
    // A faulty server's board, with pieces no real match has.
    std::vector<WireRecord> records{{8, 8, 4, true}, {-8, -8, 84, true}};
    // Rows 0, 2, 4, 6 and 8 hold 45 squares, which makes 44 chariot records once the general's
    // square 4 is left out; the odd rows stay open for them to move into.
    for (int sq = 0; sq < kSquares; ++sq) {
        if (sq != 4 && sq != 84 && rowOf(sq) % 2 == 0)
            records.push_back({33, 33, sq, true});
    }
    const Position p = Position::fromWire(records, Side::Red, Variant::FaceDown);
    MoveList moves;
    p.pseudoMoves(moves);
    EXPECT_GT(moves.size, 0);
    EXPECT_LE(moves.size, int(moves.moves.size()));
    p.legalMoves(moves);
    EXPECT_LE(moves.size, int(moves.moves.size()));
    // The list itself drops what it has no room for.
    MoveList full;
    // The remainders keep the squares on the board. The number of pushes has to reach the list's
    // capacity, or the size below would fall short of it.
    for (int i = 0; i < 300; ++i)
        full.push({std::uint8_t(i % kSquares), std::uint8_t((i + 1) % kSquares)});
    EXPECT_EQ(full.size, int(full.moves.size()));
}

TEST(XiangqiWire, PiecesAreFoundByTheirExactOriginCode)
{
    const Position p = Position::start();
    EXPECT_EQ(p.squareOfOrigin(8), 4);
    EXPECT_EQ(p.squareOfOrigin(18), 5);
    EXPECT_EQ(p.squareOfOrigin(58), 33);
    EXPECT_EQ(p.squareOfOrigin(-8), 85);
    EXPECT_EQ(p.squareOfOrigin(-58), 60);
    // 0 is the code for no piece, so it must not find an empty square.
    EXPECT_EQ(p.squareOfOrigin(0), -1);
    EXPECT_EQ(p.squareOfOrigin(7), -1);
}

TEST(XiangqiWire, CodesNameKindsAndSides)
{
    EXPECT_EQ(kindOfCode(8), Kind::General);
    EXPECT_EQ(kindOfCode(-18), Kind::Advisor);
    EXPECT_EQ(kindOfCode(26), Kind::Elephant);
    EXPECT_EQ(kindOfCode(-34), Kind::Chariot);
    EXPECT_EQ(kindOfCode(42), Kind::Cannon);
    EXPECT_EQ(kindOfCode(-50), Kind::Horse);
    EXPECT_EQ(kindOfCode(61), Kind::Soldier);
    // Several of these sit just past a kind's codes, such as 19 after the advisor's 18, 35 after
    // the chariot's 34 and 62 after the soldier's 61.
    for (int code : {0, 1, 16, 19, 35, 62, -62, 127, -128})
        EXPECT_EQ(kindOfCode(code), Kind::None) << code;
    EXPECT_EQ(sideOfCode(-49), Side::Black);
    // 41 and 42 both mean a cannon, and codeOf gives 41, negated for black, so going from code to
    // kind and back can lose which piece it was.
    EXPECT_EQ(codeOf(Kind::Cannon, Side::Black), -41);
    EXPECT_EQ(codeOf(Kind::None, Side::Red), 0);
}

TEST(XiangqiFen, MalformedTextIsRefused)
{
    // From the third text on, each is the start position with one thing wrong: a tenth piece on a
    // row, an unknown letter, an unknown side. Nothing else in it can cause the refusal.
    for (const char* fen : {"", "9/9/9 w", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNRR w",
                            "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKAXNR w",
                            "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR x"})
        EXPECT_FALSE(Position::fromFen(fen)) << fen;
}

} // namespace
} // namespace games::boards::xiangqi::rules
