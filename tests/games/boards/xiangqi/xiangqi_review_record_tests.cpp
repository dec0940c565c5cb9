// A match record read for its review: each kind of line, the bad lines skipped with the rest
// still read, the players seated by colour, the four texts; and the xiangqi plan made of it,
// with the faces its changes turn up.
#include "games/boards/common/review_record.h"
#include "games/boards/common/review_texts.h"
#include "games/boards/xiangqi/xiangqi_review.h"
#include "tests/qt_print.h"
#include "tests/support/log_catcher.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// Builds a record by hand rather than from a server reply: bet and players are set, then the lines
// are read against the xiangqi board's squares. The bet of 5000 reappears in kTitle, so the two
// must change together.
ReviewRecord recordOf(const QStringList& lines, std::vector<MatchPlayer> players = {})
{
    ReviewRecord r;
    r.bet = 5000;
    r.players = std::move(players);
    r.lines = lines;
    r.readLines(xiangqi::kReviewSquares);
    return r;
}

TEST(ReviewRecord, ReadsEachKindOfLine)
{
    const ReviewRecord r = recordOf({QStringLiteral(";start;20260105090702"), QStringLiteral("P1;obtainColor;r"),
                                     QStringLiteral("P2;obtainColor;b"), QStringLiteral("P1;obtainFirstTurn;x"),
                                     QStringLiteral("r;m;27-36"), QStringLiteral("b;;60-51"), QStringLiteral("r;m;36-45"),
                                     QStringLiteral(";c;r5-r4"), QStringLiteral(";c;b4-b6"),
                                     QStringLiteral(";duration;125999"), QStringLiteral("P2;end;5")});
    // The stamp runs from year down to second: 20260105090702 becomes 09:07 on 05/01/2026, and the
    // 02 seconds are dropped.
    EXPECT_EQ(r.startText, QStringLiteral("Lúc 09:07 ngày 05/01/2026"));
    EXPECT_EQ(r.redName, QStringLiteral("P1"));
    EXPECT_EQ(r.blackName, QStringLiteral("P2"));
    EXPECT_EQ(r.firstName, QStringLiteral("P1"));
    ASSERT_EQ(r.moves.size(), 3u);
    // An empty kind is a move too.
    EXPECT_EQ(r.moves[1].side, QStringLiteral("b"));
    EXPECT_EQ(r.moves[1].from, 60);
    EXPECT_EQ(r.moves[1].to, 51);
    ASSERT_EQ(r.faceChanges.size(), 2u);
    // A change line carries no move number; it gets the count of moves read before it, 3 for both
    // changes here. The order of the lines is what ties a face to its move.
    EXPECT_EQ(r.faceChanges[0].move, 3);
    // Red numbers are raised by ten and black ones stand as written: r5-r4 gives 15 and 14, b4-b6
    // gives 4 and 6. Colour 0 is red, 1 is black.
    EXPECT_EQ(r.faceChanges[0].before, 15);
    EXPECT_EQ(r.faceChanges[0].after, 14);
    EXPECT_EQ(r.faceChanges[0].colour, 0);
    EXPECT_EQ(r.faceChanges[1].before, 4);
    EXPECT_EQ(r.faceChanges[1].after, 6);
    EXPECT_EQ(r.faceChanges[1].colour, 1);
    // The line holds milliseconds, cut to whole seconds and not rounded: 125999 gives 125, not
    // 126.
    EXPECT_EQ(r.durationSeconds, 125);
    // The end line's first field is the winner and its third the reason, so "P2;end;5" means that
    // P1 gave up.
    EXPECT_EQ(r.winnerName, QStringLiteral("P2"));
    EXPECT_EQ(r.endCode, 5);
    EXPECT_EQ(r.skippedLines, 0);
}

TEST(ReviewRecord, SkipsABadLineAndReadsOn)
{
    // The catcher has to exist before the record is read, since the skipped lines are logged
    // during the reading.
    testsupport::LogCatcher log;
    // Six of the nine lines fail, each in its own way: square 99 is off the board, 6x is no
    // number, 6455 has no dash, "b;m" lacks its third field, "r5" names one face instead of two,
    // and "soon" is no duration. The third failure by missing field is logged as short, the other
    // five as bad.
    const ReviewRecord r = recordOf({QStringLiteral("r;m;19-22"), QStringLiteral("b;m;99-10"), QStringLiteral("b;m;6x-55"),
                                     QStringLiteral("b;m;6455"), QStringLiteral("b;m"), QStringLiteral(";c;r5"),
                                     QStringLiteral(";duration;soon"), QStringLiteral("b;m;70-67"),
                                     QStringLiteral("Cuc;end;5")});
    // No bad square stands in for another: only the two good moves, in their order.
    ASSERT_EQ(r.moves.size(), 2u);
    EXPECT_EQ(r.moves[0].from, 19);
    EXPECT_EQ(r.moves[1].from, 70);
    EXPECT_EQ(r.moves[1].to, 67);
    EXPECT_TRUE(r.faceChanges.empty());
    // An unreadable duration leaves -1, which keeps "not known" apart from a match of zero
    // seconds.
    EXPECT_EQ(r.durationSeconds, -1);
    EXPECT_EQ(r.endCode, 5);
    EXPECT_EQ(r.skippedLines, 6);
    EXPECT_EQ(log.count(QStringLiteral("review: a bad record line skipped")), 5) << log.text();
    EXPECT_EQ(log.count(QStringLiteral("review: a short record line skipped")), 1) << log.text();
}

TEST(ReviewRecord, SeatsThePlayersByTheirColours)
{
    // Cuc comes first in the players' list but holds black, so taking the list's order would seat
    // both wrongly. The colour lines are matched to the players by name.
    const ReviewRecord r = recordOf({QStringLiteral("Sen;obtainColor;r"), QStringLiteral("Cuc;obtainColor;b")},
                                    {{1, QStringLiteral("Cuc"), 7, {}, 10, 2}, {2, QStringLiteral("Sen"), 3, {}, 20, 4}});
    ASSERT_TRUE(r.playerOf(true));
    ASSERT_TRUE(r.playerOf(false));
    EXPECT_EQ(r.playerOf(true)->name, QStringLiteral("Sen"));
    EXPECT_EQ(r.playerOf(false)->name, QStringLiteral("Cuc"));
    // Without colours the server's order holds, red first.
    const ReviewRecord plain = recordOf({}, {{1, QStringLiteral("A"), 1, {}, 1, 1}, {2, QStringLiteral("B"), 1, {}, 1, 1}});
    EXPECT_EQ(plain.playerOf(true)->name, QStringLiteral("A"));
    EXPECT_EQ(plain.playerOf(false)->name, QStringLiteral("B"));
}

// One ending and the two texts expected of it. The name becomes the test's suffix, so it must be
// unique and made of letters, digits or underscores, as GoogleTest requires.
struct TextCase {
    const char* name;
    QStringList lines;
    QString headline;
    QString result;
};

class ReviewTextsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReviewTextsTest, TellTheOutcome)
{
    const TextCase& c = GetParam();
    // No players are passed, so the names in the texts can come from the record's lines alone.
    const ReviewTexts t = reviewTexts(recordOf(c.lines), QStringLiteral("Cờ Tướng"));
    EXPECT_EQ(t.headline, c.headline);
    EXPECT_EQ(t.result, c.result);
}

const QString kTitle = QStringLiteral("Cờ Tướng - 5000 Gold");
const QStringList kColours{QStringLiteral("P1;obtainColor;r"), QStringLiteral("P2;obtainColor;b"),
                           QStringLiteral("P1;obtainFirstTurn;x")};

// The headline speaks from the first mover's side: P1 moves first, so a win for P2 reads "bại" and
// a win for P1 "thắng". The end code picks the result's wording: 1 mate, 4 time out, 5 surrender,
// 6 an agreed draw, where the named player is not treated as winner. Without an end line the
// headline has no verdict and the result is the bare title. In a name "<" is escaped while ">"
// stays, so "<b>x" becomes "&lt;b>x".
INSTANTIATE_TEST_SUITE_P(
    Ends, ReviewTextsTest,
    ::testing::Values(
        TextCase{"GivenUp", kColours + QStringList{QStringLiteral("P2;end;5")},
                 kTitle + QStringLiteral("\n<b>P1 tiên </b><b>bại </b><b>P2</b>"),
                 kTitle + QStringLiteral("<b>\nP1 xin hàng, P2 giành chiến thắng</b>")},
        TextCase{"Mated", kColours + QStringList{QStringLiteral("P1;end;1")},
                 kTitle + QStringLiteral("\n<b>P1 tiên </b><b>thắng </b><b>P2</b>"),
                 kTitle + QStringLiteral("<b>\nChiếu bí, P1 giành chiến thắng</b>")},
        TextCase{"DrawnWhateverTheWinnerLine", kColours + QStringList{QStringLiteral("P1;end;6")},
                 kTitle + QStringLiteral("\n<b>P1 tiên </b><b>hòa </b><b>P2</b>"),
                 kTitle + QStringLiteral("<b>Hai đấu thủ chấp nhận hòa </b>")},
        TextCase{"NoEnd", kColours, kTitle + QStringLiteral("\n<b>P1 tiên </b><b>P2</b>"), kTitle},
        // A name is the player's text, never markup.
        TextCase{"NamesStayPlain",
                 {QStringLiteral("<b>x;obtainColor;r"), QStringLiteral("P2;obtainColor;b"),
                  QStringLiteral("<b>x;obtainFirstTurn;x"), QStringLiteral("P2;end;4")},
                 kTitle + QStringLiteral("\n<b>&lt;b>x tiên </b><b>bại </b><b>P2</b>"),
                 kTitle + QStringLiteral("<b>\n&lt;b>x hết thời gian, P2 giành chiến thắng</b>")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReviewTexts, CountTheMovesAndTheTime)
{
    const ReviewTexts t = reviewTexts(recordOf(kColours + QStringList{QStringLiteral("r;m;27-36"), QStringLiteral(";duration;125999")}),
                                      QStringLiteral("Cờ Úp"));
    // The info text opens with a line break and lists the colours before the time and the move
    // count; the details text holds the last two alone. Neither carries the game's title.
    EXPECT_EQ(t.info, QStringLiteral("\nCầm quân đỏ: P1\nCầm quân đen: P2\nThời gian thắng: 125s\nSố nước đi: 1"));
    EXPECT_EQ(t.details, QStringLiteral("Thời gian thắng: 125s\nSố nước đi: 1"));
}

TEST(XiangqiReviewPlan, FaceNumbersNameTheirCodes)
{
    // Black's numbers 1 to 7 map to negative codes and red's 11 to 17 to positive ones. The
    // numbers just outside those ranges, 0, 8, 10 and 18, give 0 for no piece.
    const std::pair<int, int> cases[] = {{1, -8},  {2, -17}, {4, -33}, {6, -49}, {7, -57}, {11, 8},
                                         {14, 33}, {17, 57}, {0, 0},   {8, 0},   {10, 0},  {18, 0}};
    for (const auto& [number, code] : cases)
        EXPECT_EQ(xiangqi::faceCodeOf(number), code) << number;
}

// Returns a pointer into the block's own list, so it holds only while that block lives unchanged.
// Null means an empty square; a taken piece has square -1 and is not found by a board square.
const BoardPiece* pieceOn(const ChessBoardBlock& block, int square)
{
    for (const BoardPiece& p : block.pieces)
        if (p.square == square)
            return &p;
    return nullptr;
}

TEST(XiangqiReviewPlan, TurnsUpTheFacesItsChangesName)
{
    // Five moves; the fifth, a black hidden horse's, turns it up as a chariot. Then the red hidden
    // cannon takes a hidden black piece: two changes, the mover's first.
    const ReviewRecord r = recordOf({QStringLiteral("r;m;27-36"), QStringLiteral(";c;r7-r7"), QStringLiteral("b;m;54-45"),
                                     QStringLiteral(";c;b7-b5"), QStringLiteral("r;m;29-38"), QStringLiteral(";c;r7-r2"),
                                     QStringLiteral("b;m;56-47"), QStringLiteral(";c;b7-b7"), QStringLiteral("b;m;82-63"),
                                     QStringLiteral(";c;b6-b4"), QStringLiteral("r;m;19-88"), QStringLiteral(";c;r5-r6"),
                                     QStringLiteral(";c;b6-b3")});
    // The game key decides how the opening is laid: with this one the pieces start face down,
    // apart from the generals.
    const ReviewPlan plan = xiangqi::xiangqiReviewPlan(r, QStringLiteral("mystery_xiangqi"));
    ASSERT_EQ(plan.moves(), 6);
    // There is one position more than there are moves. Position 0 is the opening, and step i leads
    // from position i to i + 1, so the fifth move is steps[4] and its outcome positions[5].
    ASSERT_EQ(plan.positions.size(), 7u);
    // The opening: 32 pieces, only the generals face up.
    int up = 0;
    for (const BoardPiece& p : plan.positions[0].pieces)
        up += p.faceUp ? 1 : 0;
    EXPECT_EQ(plan.positions[0].pieces.size(), 32u);
    EXPECT_EQ(up, 2);
    // A reveal pairs the piece's origin with its new face: b6-b4 on the horse from 82 becomes -49
    // and -33.
    EXPECT_EQ(plan.steps[4].reveals, (std::vector<std::pair<int, int>>{{-49, -33}}));
    const BoardPiece* horse = pieceOn(plan.positions[5], 63);
    ASSERT_TRUE(horse);
    EXPECT_EQ(horse->origin, -49);
    EXPECT_EQ(horse->face, -33);
    EXPECT_TRUE(horse->faceUp);
    // The origin comes from the piece itself, not from the number in the line. b6 alone would map
    // to -49, but the horse taken on 88 is the second one, -50, and must be revealed under that
    // code.
    EXPECT_EQ(plan.steps[5].reveals, (std::vector<std::pair<int, int>>{{41, 49}, {-50, -25}}));
    const ChessBoardBlock& last = plan.positions[6];
    EXPECT_EQ(pieceOn(last, 88)->face, 49);
    EXPECT_EQ(pieceOn(last, 19), nullptr);
    // A taken piece is not erased: it moves to the end of the list with square -1, keeping its
    // origin and the face it was turned up with.
    ASSERT_EQ(last.pieces.back().square, -1);
    EXPECT_EQ(last.pieces.back().origin, -50);
    EXPECT_EQ(last.pieces.back().face, -25);
    EXPECT_EQ(last.lastFrom, 19);
    EXPECT_EQ(last.lastTo, 88);
}

TEST(XiangqiReviewPlan, AMoveFromAnEmptySquareIsLeftOut)
{
    testsupport::LogCatcher log;
    const ReviewPlan plan = xiangqi::xiangqiReviewPlan(recordOf({QStringLiteral("r;m;40-41"), QStringLiteral("r;m;27-36")}),
                                                       QStringLiteral("xiangqi"));
    // Steps count the moves that were kept, not the record's lines: 40-41 is dropped, so 27-36
    // becomes step 0 and the numbering has no gap.
    ASSERT_EQ(plan.moves(), 1);
    EXPECT_EQ(plan.steps[0].from, 27);
    EXPECT_TRUE(log.contains(QStringLiteral("from the empty square 40"))) << log.text();
}

} // namespace
} // namespace games::boards::test
