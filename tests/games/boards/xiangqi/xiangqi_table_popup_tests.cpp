// The chess table's player popup on the xiangqi table: a seat's profile, its statistics and
// achievements in the chess games only, the friend button both ways, an achievement's detail.
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_table.h"
#include "tests/qt_print.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// Seat 0 is the logged-in player and takes kOwnId; ban_co is the first other player in the list,
// so tableFields gives it user id 700.
const std::vector<TablePlayer> kPlayers{{0, "toi", 150000, true, true}, {1, "ban_co", 90000}};

// The numbers go out in this order, a to c as 32-bit and e and f as 64-bit. The popup shows e and
// f as "e/f" and as the length of a bar.
struct Stat {
    QByteArray game;
    int a, b, c;
    qint64 e, f;
};
struct Achievement {
    QByteArray game;
    QString title;
    // Milliseconds since the epoch. Tests that never open the detail leave it 0.
    qint64 reachedMs;
};

// Writes a whole profile reply in wire order. Only the arguments vary; the other fields are
// constants, and two of them come back in expectations: "dong hai" as line five and "Thắng 10 ván"
// as each achievement's description.
QByteArray profileFields(const QByteArray& lineFour, const QString& status, const std::vector<Stat>& stats, bool isFriend,
                         const std::vector<Achievement>& achievements)
{
    QByteArray f = wire::ascii("u") + wire::str(QString()) + wire::ascii("") + wire::byte(0);
    f += wire::ascii(lineFour) + wire::str(status);
    f += wire::int64(1) + wire::int64(2) + wire::ascii("") + wire::ascii("") + wire::ascii("") + wire::ascii("dong hai");
    f += wire::byte(0) + wire::ascii("") + wire::str(QString()) + wire::ascii("") + wire::str(QString()) + wire::int64(0);
    f += wire::byte(1) + wire::ascii("x") + wire::ascii("y");
    f += wire::byte(0);
    // Each list is preceded by its length in a single byte, so a test's lists have to stay short.
    f += wire::byte(int(stats.size()));
    for (const Stat& s : stats)
        f += wire::ascii(s.game) + wire::str(QString()) + wire::str(QString()) + wire::int32(s.a) + wire::int32(s.b)
             + wire::int32(s.c) + wire::int16(3) + wire::int64(7) + wire::int64(s.e) + wire::int64(s.f);
    f += wire::byte(isFriend ? 1 : 0);
    f += wire::byte(int(achievements.size()));
    for (const Achievement& a : achievements)
        f += wire::ascii("cup") + wire::str(a.title) + wire::str(QStringLiteral("Thắng 10 ván")) + wire::int64(4)
             + wire::int64(a.reachedMs) + wire::ascii(a.game);
    return f;
}

// The table is already open with both seats taken when a test body begins. The logged-in player is
// at seat 0, so seat 1 is the other player's.
class XiangqiPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
        table = world.openXiangqi(1, snapshotFields(0, false, kPlayers));
        ASSERT_TRUE(table);
        ASSERT_TRUE(world.stepUntil([&] { return table->seats().bothTaken(); }));
    }
    // Finds the rows a popup made from a template, which are the template's siblings. The template
    // itself is left out, and so are nodes already being destroyed, so rows on their way out after
    // a refill are not counted. The order is that of the parent's children.
    std::vector<engine::Node*> clones(engine::Node* templ) const
    {
        std::vector<engine::Node*> out;
        for (const auto& child : templ->parent()->children())
            if (child.get() != templ && !child->isDestroying())
                out.push_back(child.get());
        return out;
    }

    XiangqiWorld world;
    ChessTable* table = nullptr;
};

TEST_F(XiangqiPopupTest, ASeatsAvatarOpensItsProfileWithTheChessGamesOnly)
{
    // The answer is set up before the tap that asks for it. It mixes in a "tlmn" statistic and
    // achievement, which the popup has to drop.
    world.answer("PLAYER_PROFILE",
                 okReply("PLAYER_PROFILE", profileFields("a", QStringLiteral("Chơi vui"),
                                                         {{"xiangqi", 10, 4, 6, 3, 4}, {"tlmn", 1, 1, 1, 1, 1}}, false,
                                                         {{"xiangqi", QStringLiteral("Kỳ thủ"), 0},
                                                          {"tlmn", QStringLiteral("Khác"), 0},
                                                          {"chess", QStringLiteral("Vua"), 0}})));
    table->layout().seats[1].avatarTap->invoke();
    ASSERT_TRUE(world.waitSent("PLAYER_PROFILE"));
    EXPECT_EQ(world.sent("PLAYER_PROFILE").value(0),
              request("PLAYER_PROFILE", wire::int64(table->seats().at(1).userId) + wire::byte(15) + wire::ascii("")));
    const PlayerPopupWidgets& w = table->playerPopup().widgets();
    // Two statistics were sent and one row is expected, since only the xiangqi one belongs to a
    // chess game.
    ASSERT_TRUE(world.stepUntil([&] { return clones(w.statsTemplate).size() == 1; }));
    // The reply contains neither this name nor 90000; both are the seat's own data from kPlayers.
    EXPECT_EQ(w.name->text(), QStringLiteral("ban_co"));
    EXPECT_EQ(w.chips->text(), QStringLiteral("90,000"));
    // A line of one character reads "...".
    EXPECT_EQ(w.lineFour->text(), QStringLiteral("..."));
    EXPECT_EQ(w.lineFive->text(), QStringLiteral("dong hai"));
    EXPECT_TRUE(w.statusFrame->activeSelf());
    engine::Node* row = clones(w.statsTemplate).front();
    EXPECT_EQ(row->find(u"Game")->getComponent<engine::Text>()->text(), QStringLiteral("Cờ Tướng"));
    // The row was sent with e = 3 and f = 4, hence the text "3/4" and a bar scaled to 3 / 4 =
    // 0.75.
    EXPECT_EQ(row->find(u"EF")->getComponent<engine::Text>()->text(), QStringLiteral("3/4"));
    EXPECT_DOUBLE_EQ(row->find(u"Bar")->scale().x(), 0.75);
    // The other game's achievement keeps its place: the icons are named 0 and 2.
    std::vector<QString> names;
    for (engine::Node* icon : clones(w.achievementTemplate))
        names.push_back(icon->name());
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_EQ(w.friendLabel->text(), QStringLiteral("Kết bạn"));
    world.step(0.35);
    EXPECT_EQ(w.popup->position(), QPointF(0, 0));
}

TEST_F(XiangqiPopupTest, TwoFriendClicksAddThenRemove)
{
    world.answer("PLAYER_PROFILE", okReply("PLAYER_PROFILE", profileFields("mot dong", QString(), {}, false, {})));
    world.answer("FRIEND.CREATE", okReply("FRIEND.CREATE"));
    world.answer("FRIEND.DELETE", okReply("FRIEND.DELETE"));
    table->layout().seats[1].avatarTap->invoke();
    ASSERT_TRUE(world.waitSent("PLAYER_PROFILE"));
    const PlayerPopupWidgets& w = table->playerPopup().widgets();
    // Waiting for the text rather than for the request makes sure the profile has been applied
    // before the friend button is used. At more than one character the line is shown as sent.
    ASSERT_TRUE(world.stepUntil([&] { return w.lineFour->text() == u"mot dong"; }));
    // An empty status hides its frame.
    EXPECT_FALSE(w.statusFrame->activeSelf());
    w.friendButton->invoke();
    // The flag turns only some steps after the click, so the test waits for it before it reads the
    // label or clicks again. The second click removes the friend because the first has taken
    // effect.
    ASSERT_TRUE(world.stepUntil([&] { return table->playerPopup().isFriend(); }));
    EXPECT_EQ(w.friendLabel->text(), QStringLiteral("Hủy Kết bạn"));
    w.friendButton->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return !table->playerPopup().isFriend(); }));
    EXPECT_EQ(w.friendLabel->text(), QStringLiteral("Kết bạn"));
    // Both commands are read in one list, which also checks their order. Each names the player by
    // name, not by user id.
    EXPECT_EQ(world.sent({"FRIEND.CREATE", "FRIEND.DELETE"}),
              (QList<QByteArray>{request("FRIEND.CREATE", wire::ascii("ban_co")), request("FRIEND.DELETE", wire::ascii("ban_co"))}));
}

TEST_F(XiangqiPopupTest, ReopeningForAnotherPlayerShowsOnlyTheirRows)
{
    // The xiangqi statistic has 0 for both e and f, the edge case of the bar's ratio, and its row
    // must still appear.
    world.answer("PLAYER_PROFILE",
                 okReply("PLAYER_PROFILE", profileFields("xx", QString(), {{"xiangqi", 1, 1, 1, 0, 0}, {"chess", 2, 2, 2, 1, 2}},
                                                         false, {{"xiangqi", QStringLiteral("A"), 0}})));
    const PlayerPopupWidgets& w = table->playerPopup().widgets();
    table->layout().seats[1].avatarTap->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return clones(w.statsTemplate).size() == 2; }));
    table->layout().seats[0].avatarTap->invoke();
    // Two rows are already there from the first opening, so waiting for a count of two would
    // succeed at once. The test waits for the second request and its round trip instead.
    ASSERT_TRUE(world.waitSent("PLAYER_PROFILE", 2));
    ASSERT_TRUE(world.roundTrip());
    world.step(0.05);
    // Both players get the same reply, so rows left over from the first opening would make this 4,
    // and the achievements below 2.
    EXPECT_EQ(clones(w.statsTemplate).size(), 2u);
    EXPECT_EQ(clones(w.achievementTemplate).size(), 1u);
    EXPECT_EQ(w.name->text(), QStringLiteral("toi"));
    w.close->invoke();
    // The popup is checked for being inactive only after 0.35 s, not straight after the click.
    world.step(0.35);
    EXPECT_FALSE(w.popup->activeSelf());
}

TEST_F(XiangqiPopupTest, AnAchievementOpensItsDetail)
{
    // The expected date below is converted to local time from this same instant, so the test does
    // not depend on the machine's time zone.
    const qint64 reached = QDateTime(QDate(2026, 3, 14), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    world.answer("PLAYER_PROFILE", okReply("PLAYER_PROFILE", profileFields("xx", QString(), {}, true,
                                                                           {{"xiangqi", QStringLiteral("Kỳ thủ"), reached}})));
    table->layout().seats[1].avatarTap->invoke();
    const PlayerPopupWidgets& w = table->playerPopup().widgets();
    ASSERT_TRUE(world.stepUntil([&] { return clones(w.achievementTemplate).size() == 1; }));
    // This profile was sent with the friend flag set, so the button offers removal from the start,
    // without a click.
    EXPECT_EQ(w.friendLabel->text(), QStringLiteral("Hủy Kết bạn"));
    clones(w.achievementTemplate).front()->getComponent<engine::Button>()->invoke();
    EXPECT_TRUE(w.detail->activeSelf());
    const QString date = QDateTime::fromMSecsSinceEpoch(reached, QTimeZone::utc()).toLocalTime().toString(u"dd-MM-yyyy");
    EXPECT_EQ(w.detailText->text(),
              QStringLiteral("Thành tích: Kỳ thủ \n Mô tả: Thắng 10 ván \n Ngày đạt: ") + date);
    // The detail has to be closed before the last call, or an open one would hide whether that
    // call opened it. The only icon here is at index 0, so "7" matches none.
    w.closeDetail->invoke();
    EXPECT_FALSE(w.detail->activeSelf());
    // A name that names no achievement opens nothing.
    table->playerPopup().openArchiment(QStringLiteral("7"));
    EXPECT_FALSE(w.detail->activeSelf());
}

} // namespace
} // namespace games::boards::test
