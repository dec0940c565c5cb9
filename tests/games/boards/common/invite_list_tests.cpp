// A chess table's invitation list: the zone's players asked for once the list has slid in,
// each with their chips and avatar, "INVITE" for the one tapped, whose row goes 0.2 s later.
#include "tests/games/boards/common/chess_world.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/common/stand_in_table.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

QByteArray zonePlayer(const QByteArray& name, qint64 chips, int avatar)
{
    // Every player gets the id 900, so only the name tells two of them apart, in the rows as in
    // the invitation.
    return wire::int64(900) + wire::ascii(name) + wire::byte(1) + wire::int64(chips) + wire::int64(0) + wire::int64(0)
           + wire::int16(0) + wire::ascii("fake") + wire::int16(avatar);
}

// Opens the table as a watcher, with the list's replies in place before the scene loads. Each test
// then opens the list itself.
class InviteListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("chess"), QStringLiteral("WaitChessScene"));
        world.answerZone();
        // The count is an int16, then the players follow in the order the rows must keep. The
        // chips are picked for their format: 5 needs padding and 1234567 needs grouping.
        world.answer("LIST_ZONE_PLAYER", okReply("LIST_ZONE_PLAYER", wire::int16(2) + zonePlayer("be_na", 5, 3)
                                                                         + zonePlayer("anh_ba", 1234567, 4)));
        world.answer("INVITE", okReply("INVITE"));
        table = world.openTable(QStringLiteral("TableChessVuaScene"), 0);
        ASSERT_TRUE(table);
    }
    std::vector<engine::Node*> rows() const
    {
        std::vector<engine::Node*> shown;
        engine::Node* templ = table->layout().chessInviteElement;
        // The template sits under the same parent as its copies and is not a row. A row being
        // destroyed may still be among the children, so it is left out as well; otherwise a count
        // taken right after a removal would be too high.
        for (const auto& child : templ->parent()->children())
            if (child.get() != templ && !child->isDestroying())
                shown.push_back(child.get());
        return shown;
    }
    static QString textOf(engine::Node* row, const char* child)
    {
        return row->findChild(QString::fromLatin1(child))->getComponent<engine::Text>()->text();
    }

    ChessWorld world;
    ChessStandInTable* table = nullptr;
};

TEST_F(InviteListTest, ListsTheZonesPlayersOnceTheListHasSlidIn)
{
    table->layout().inviteButton->invoke();
    EXPECT_TRUE(table->invites().shown());
    // After 0.2 s the list is still sliding and nothing may have been sent; the next step brings
    // the total to 0.35 s, past the end of the slide.
    world.step(0.2);
    EXPECT_TRUE(world.sent("LIST_ZONE_PLAYER").isEmpty());
    world.step(0.15);
    ASSERT_TRUE(world.waitSent("LIST_ZONE_PLAYER"));
    EXPECT_EQ(world.sent("LIST_ZONE_PLAYER").value(0), request("LIST_ZONE_PLAYER"));
    ASSERT_TRUE(world.stepUntil([&] { return rows().size() == 2; }));
    EXPECT_EQ(rows()[0]->name(), QStringLiteral("be_na"));
    EXPECT_EQ(textOf(rows()[0], "Name"), QStringLiteral("be_na"));
    // At least two digits, and thousands grouped.
    EXPECT_EQ(textOf(rows()[0], "Chips"), QStringLiteral("05"));
    EXPECT_EQ(textOf(rows()[1], "Chips"), QStringLiteral("1,234,567"));
}

TEST_F(InviteListTest, ATappedRowInvitesItsPlayerAndGoesAMomentLater)
{
    table->invites().chessOpenInvitePopup(true);
    world.step(0.35);
    ASSERT_TRUE(world.stepUntil([&] { return rows().size() == 2; }));
    // Row 1 is anh_ba, second in the reply. Tapping the second row shows that the invitation
    // follows the tapped row and not simply the first.
    engine::Node* row = rows()[1];
    row->findChild(u"Invite")->getComponent<engine::Button>()->invoke();
    // The two steps fall on either side of the row's 0.2 s delay: at 0.1 s both rows are there, at
    // 0.25 s one is left.
    world.step(0.1);
    EXPECT_EQ(rows().size(), 2u);
    world.step(0.15);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->name(), QStringLiteral("be_na"));
    ASSERT_TRUE(world.waitSent("INVITE"));
    // Comparing the whole list also proves that one tap sends one request. The player is named by
    // name, not by id.
    EXPECT_EQ(world.sent("INVITE"), QList<QByteArray>{request("INVITE", wire::ascii("anh_ba"))});
}

TEST_F(InviteListTest, OpeningAgainListsAfreshAndClosingHidesIt)
{
    table->invites().chessOpenInvitePopup(true);
    world.step(0.35);
    ASSERT_TRUE(world.stepUntil([&] { return rows().size() == 2; }));
    table->layout().closeInvites->invoke();
    // Closing slides too, so the list counts as hidden only after this step.
    world.step(0.35);
    EXPECT_FALSE(table->invites().shown());
    table->invites().chessOpenInvitePopup(true);
    // The old rows must go at the moment of opening, before the new request is even sent, or the
    // fresh reply would add to them.
    EXPECT_TRUE(rows().empty());
    world.step(0.35);
    // The first opening's request is still in the record, hence 2.
    ASSERT_TRUE(world.waitSent("LIST_ZONE_PLAYER", 2));
    EXPECT_TRUE(world.stepUntil([&] { return rows().size() == 2; }));
}

} // namespace
} // namespace games::boards::test
