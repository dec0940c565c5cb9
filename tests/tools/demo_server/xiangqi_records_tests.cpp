// The demo's face-down xiangqi match and its records: the hidden faces dealt, the reveal pairs
// of a move, the record lines a match leaves and the reply that carries them.
#include "tools/demo_server/xiangqi/hidden_faces.h"
#include "tools/demo_server/xiangqi/match_records.h"
#include "tools/demo_server/xiangqi/xiangqi_match.h"

#include <gtest/gtest.h>

#include <map>

namespace demo::xiangqi {
namespace {

// Checks the face-down game from the dealing of hidden faces, through played moves, to the stored
// record and its bytes. Squares count nine to a row, so 19 is row 2, column 1 and 82 is row 9,
// column 1; piece codes are positive for Red and negative for Black. A match keeps, for each move,
// the position before it and the faces it turned up, and the log turns that history into text
// lines. The record tests fill in their records by hand and need no match.
TEST(DemoHiddenFaces, DealEachSideItsFifteenKinds)
{
    const HiddenFaces faces(7);
    for (const int sign : {1, -1}) {
        std::map<rules::Kind, int> kinds;
        for (const int origin : {17, 18, 25, 26, 33, 34, 41, 42, 49, 50, 57, 58, 59, 60, 61}) {
            const int face = faces.faceOf(sign * origin);
            ASSERT_NE(face, 0) << origin;
            EXPECT_EQ(rules::sideOfCode(face), sign > 0 ? rules::Side::Red : rules::Side::Black);
            ++kinds[rules::kindOfCode(face)];
        }
        EXPECT_EQ(kinds[rules::Kind::Soldier], 5);
        EXPECT_EQ(kinds[rules::Kind::Chariot], 2);
        // count() leaves the map alone, where operator[] would insert the kind with a zero.
        EXPECT_EQ(kinds.count(rules::Kind::General), 0u);
    }
    // Code 8 is not among the fifteen origins above, so no face is dealt for it and the answer is
    // 0.
    EXPECT_EQ(faces.faceOf(8), 0);
}

TEST(DemoFaceDownMatch, AMoveTurnsUpTheMovedAndTheCapturedPiece)
{
    XiangqiMatch match(600, rules::Variant::FaceDown, 11);
    // The hidden cannon takes the hidden horse over its screen.
    ASSERT_TRUE(match.play({19, 82}));
    const XiangqiMatch::Played& played = match.history().back();
    ASSERT_EQ(played.reveals.size(), 2u);
    EXPECT_EQ(played.reveals[0].origin, 41);
    EXPECT_EQ(played.reveals[1].origin, -49);
    const rules::Piece& moved = match.position().at(82);
    EXPECT_FALSE(moved.hidden);
    EXPECT_EQ(rules::codeOf(moved.kind, moved.side), played.reveals[0].face);
    // A piece that has turned up moves without a reveal.
    ASSERT_TRUE(match.play({64, 67}));
    // The piece on 64, the screen of the capture, was still face down, so moving it turns it up;
    // 67 is empty, which leaves one pair instead of two.
    EXPECT_EQ(match.history().back().reveals.size(), 1u);
}

TEST(DemoMatchLog, WritesTheLinesAReviewReads)
{
    XiangqiMatch match(600, rules::Variant::FaceDown, 3);
    ASSERT_TRUE(match.play({19, 82}));
    MatchLog log(QDateTime(QDate(2026, 12, 30), QTime(20, 15, 4)), "Sen", "Cuc");
    for (const XiangqiMatch::Played& p : match.history())
        log.move(p.before, p.move, p.reveals);
    log.end("Sen", EndCode::Mate, 93500);
    const QStringList& lines = log.lines();
    // Start, two colours, first turn, the move, two changes, duration and end: 1 + 2 + 1 + 1 + 2 +
    // 1 + 1 = 9.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral(";start;20261230201504"));
    EXPECT_EQ(lines[1], QStringLiteral("Sen;obtainColor;r"));
    EXPECT_EQ(lines[2], QStringLiteral("Cuc;obtainColor;b"));
    EXPECT_EQ(lines[3], QStringLiteral("Sen;obtainFirstTurn;x"));
    EXPECT_EQ(lines[4], QStringLiteral("r;m;19-82"));
    // The mover's change first: a cannon turning up as what it was dealt; then the horse taken.
    const auto digit = [](int face) { return QString::number(int(rules::kindOfCode(face))); };
    const std::vector<rules::Reveal>& pairs = match.history().back().reveals;
    EXPECT_EQ(lines[5], QStringLiteral(";c;r5-r") + digit(pairs[0].face));
    EXPECT_EQ(lines[6], QStringLiteral(";c;b6-b") + digit(pairs[1].face));
    EXPECT_EQ(lines[7], QStringLiteral(";duration;93500"));
    EXPECT_EQ(lines[8], QStringLiteral("Sen;end;1"));
    EXPECT_EQ(log.moves(), 1);
}

TEST(DemoMatchRecords, FindTheAskersLastMatchOrTheOneNamed)
{
    MatchRecords records;
    ASSERT_TRUE(records.find(kFlawedRecordId, 5));
    EXPECT_EQ(records.find(kLastMatchId, 5), nullptr);
    MatchRecord mine;
    mine.clientId = 5;
    mine.gameKey = "mystery_xiangqi";
    const qint64 first = records.add(mine);
    const qint64 second = records.add(mine);
    MatchRecord other;
    other.clientId = 6;
    // Added last of all but for client 6, so a lookup that ignored the asker would hand this one
    // to client 5.
    records.add(other);
    EXPECT_NE(first, second);
    ASSERT_TRUE(records.find(kLastMatchId, 5));
    EXPECT_EQ(records.find(kLastMatchId, 5)->id, second);
    // A named id is not tied to its asker: client 6 gets client 5's record.
    EXPECT_EQ(records.find(first, 6)->id, first);
    EXPECT_EQ(records.find(9999, 5), nullptr);
}

TEST(DemoMatchRecords, TheReplyCarriesThePlayersAndTheLines)
{
    MatchRecord record;
    record.bet = 5000;
    record.players = {{3101, "Sen", 3, 250000, 4}};
    record.lines = {QStringLiteral("r;m;19-22")};
    const QByteArray bytes = MatchRecords::replyFields(record).bytes;
    WireReader in{bytes};
    EXPECT_EQ(in.int32(), 5000);
    EXPECT_EQ(in.byte(), 1);
    EXPECT_EQ(in.int64(), 3101);
    EXPECT_EQ(in.shortText(), QByteArray("Sen"));
    EXPECT_EQ(in.int16(), 3);
    EXPECT_EQ(in.shortText(), QByteArray());
    EXPECT_EQ(in.byte(), 0);
    EXPECT_EQ(in.int64(), 250000);
    EXPECT_EQ(in.int64(), 0);
    EXPECT_EQ(in.int32(), 0);
    EXPECT_EQ(in.byte(), 4);
    EXPECT_EQ(in.int16(), 1);
    EXPECT_EQ(in.string(), QStringLiteral("r;m;19-22"));
    // The reader must stop exactly at the end, so an extra or wider field fails here even if the
    // reads above pass.
    EXPECT_EQ(in.pos, bytes.size());
}

} // namespace
} // namespace demo::xiangqi
