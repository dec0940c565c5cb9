// The Phỏm table as the player sees it at 1706 x 960: in the middle of a match with melds and
// discards on every seat, and at the result with the placings. With PORTAL_SCREENSHOT_DIR set
// the pictures are kept there.
#include "tests/games/cards/phom/phom_table_world.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/phom/phom_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/screen_check.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace games::cards::phom::test {
namespace {

using testsupport::inkOf;

namespace wire = testsupport::wire;
using testsupport::cards;

// Each test opens a table of its own from a full state, pushes server frames, lets time run, and
// then compares screen rectangles or the ink in a screenshot. The tests share nothing but these
// four players and the position built by midMatch(). Seats are counted from the player's own slot
// 1: slot 1 is seat 0, slot 2 seat 1, slot 3 seat 2 and slot 0 seat 3. Expectations below speak of
// seats, while the frames speak of slots.
const std::vector<Player> kFour{
    {0, "an", 120000, true}, {1, PhomWorld::kMe, 50000}, {2, "binh", 2500000}, {3, "chi", 9000}};

QByteArray midMatch()
{
    return PhomWorld::fullState(
        1, true, kFour, 1, 20, 4, PhomWorld::kDrop,
        {{1, {{1, -1, cards("9D JS QC KD 7S 7C 7H 2H")}, {2, -1, cards("5D 5C 5H")}, {4, -1, cards("KS QH 8C")}}},
         {2, {{1, 6}, {2, -1, cards("2C 3C 4C")}, {4, -1, cards("JD TH 9S")}}},
         {3, {{1, 9}, {4, -1, cards("AH 6S KC")}}},
         {0, {{1, 5}, {2, -1, cards("8D 9D TD JD QD")}, {4, -1, cards("3S 4D")}}}});
}

TEST(PhomScreen, MidMatchWithMeldsAndDiscards)
{
    PhomWorld world;
    PhomController* table = world.open(midMatch());
    ASSERT_NE(table, nullptr);
    world.step(0.6); // the avatars' pictures are in
    // Raises the first card of the hand, so the picture also shows a raised card.
    table->hand().tap(*table->hand().ctrlAt(0));
    const QImage shot = testsupport::screenshot(world.engine(), "phom_table_mid_match.png");
    for (int seat = 0; seat < 4; ++seat) {
        const CardLine* discards = table->discards(seat);
        // Seat 3 is slot 0, the one with two discards. The count is asserted first because the
        // loop over the ids would pass on an empty pile.
        ASSERT_EQ(discards->count(), seat == 3 ? 2 : 3) << seat;
        for (const int id : discards->ids())
            EXPECT_GT(inkOf(shot, discards->nodeOf(id)), 300) << seat;
    }
    for (const int id : table->melds(1)->ids())
        EXPECT_GT(inkOf(shot, table->melds(1)->nodeOf(id)), 300);
    // The three lay-down buttons of the state "drop".
    for (int b : {PhomWidgets::Drop, PhomWidgets::Drop2, PhomWidgets::Send})
        EXPECT_GT(inkOf(shot, table->widgets().buttons[std::size_t(b)]), 100) << b;
    // No line runs under another seat's avatar.
    for (int seat = 0; seat < 4; ++seat)
        for (int other = 0; other < 4; ++other) {
            // The inner loop does not skip the seat itself, so a line has to stay clear of its own
            // seat's avatar as well.
            const QRect avatar = testsupport::onScreen(table->widgets().seats[std::size_t(other)].avatar->node());
            for (const CardLine* line : {table->melds(seat), table->discards(seat)})
                for (const int id : line->ids())
                    EXPECT_FALSE(testsupport::onScreen(line->nodeOf(id)).intersects(avatar)) << seat << " " << other;
        }
}

TEST(PhomScreen, TheOwnDiscardLandsInFrontOfTheOwnHand)
{
    PhomWorld world;
    PhomController* table = world.open(PhomWorld::fullState(
        1, true, kFour, 1, 20, 0, PhomWorld::kRemove,
        {{1, {{1, -1, cards("9D JS QC KD 7S 7C 2H 3H 4H")}}}, {2, {{1, 9}}}, {3, {{1, 9}}}, {0, {{1, 9}}}}));
    ASSERT_NE(table, nullptr);
    world.pushFields("MOVE", PhomWorld::move(cards("KD"), 1, 1, 1, 4));
    // The positions below only mean something once the card has landed and the hand has closed up.
    world.step(0.5);
    ASSERT_EQ(table->discards(0)->ids(), cards("KD"));
    const HandRow& hand = table->hand();
    const QRect first = testsupport::onScreen(hand.nodeAt(0));
    // The last place is read from the count after the discard, eight cards by now, so the span is
    // that of the hand as it stands.
    const QRect last = testsupport::onScreen(hand.nodeAt(hand.count() - 1));
    const QPoint card = testsupport::onScreen(table->discards(0)->nodeOf(cards("KD")[0])).center();
    // Over the own hand's span, above it, and in the own (lower) half of the table.
    EXPECT_GE(card.x(), first.left());
    EXPECT_LE(card.x(), last.right());
    EXPECT_LT(card.y(), first.top());
    // Screen y grows downwards and the picture is 960 high, so a value above 480 lies in the lower
    // half.
    EXPECT_GT(card.y(), 480);
}

TEST(PhomScreen, ASideSeatsMeldColumnStaysClearOfItsDiscardRow)
{
    PhomWorld world;
    // Eight melds and five discards on both side seats.
    const std::vector<Line> lines{{1, 2},
                                  {2, -1, cards("2C 3C 4C 5C 6C 9H 9S 9D")},
                                  {4, -1, cards("JD TH 8S 6H KC")}};
    // Both side seats get the same card ids. That works because each line looks up its nodes by id
    // among its own cards.
    PhomController* table = world.open(PhomWorld::fullState(
        1, true, kFour, 1, 20, 0, PhomWorld::kWait,
        {{1, {{1, -1, cards("7S 7C")}}}, {2, lines}, {0, lines}, {3, {{1, 9}}}}));
    ASSERT_NE(table, nullptr);
    for (const int seat : {1, 3}) {
        const CardLine* melds = table->melds(seat);
        const CardLine* discards = table->discards(seat);
        // Both counts are asserted so that the 8 x 5 = 40 pairs below are really compared for each
        // seat.
        ASSERT_EQ(melds->count(), 8) << seat;
        ASSERT_EQ(discards->count(), 5) << seat;
        for (const int m : melds->ids())
            for (const int d : discards->ids())
                EXPECT_FALSE(testsupport::onScreen(melds->nodeOf(m)).intersects(
                    testsupport::onScreen(discards->nodeOf(d))))
                    << seat << " " << m << " " << d;
    }
}

TEST(PhomScreen, TheResultWithPlacings)
{
    PhomWorld world;
    PhomController* table = world.open(midMatch());
    ASSERT_NE(table, nullptr);
    world.step(0.6);
    // The fields are the slot, a 16-bit count and one byte for each card. Slot 2 lays two cards
    // open, which is why seat 1 shows two further down.
    world.pushFields("SHOW_PLAYER_CARD",
                     wire::byte(2) + wire::int16(2) + wire::byte(cards("KH")[0]) + wire::byte(cards("6C")[0]));
    world.pushFields("SHOW_PLAYER_CARD", wire::byte(3) + wire::int16(3) + wire::byte(cards("AS")[0])
                                             + wire::byte(cards("2D")[0]) + wire::byte(cards("9C")[0]));
    // Each entry is slot, placing code and money. The codes 1, 2, 4 and 0 become the four texts
    // expected below, and slot 0's entry lands on seat 3.
    world.pushFields("GAMEOVER", PhomWorld::gameOver({{1, 1, 18000}, {2, 2, -5000}, {3, 4, -13000}, {0, 0, 0}}));
    world.step(2.8);
    const auto& seats = table->widgets().seats;
    EXPECT_EQ(seats[0].grade->text(), QStringLiteral("NHẤT"));
    EXPECT_EQ(seats[0].money->text(), QStringLiteral("+18,000"));
    EXPECT_EQ(seats[1].grade->text(), QStringLiteral("NHÌ"));
    EXPECT_EQ(seats[2].grade->text(), QStringLiteral("BÉT"));
    EXPECT_EQ(seats[3].grade->text(), QStringLiteral("MÓM"));
    EXPECT_EQ(table->shown(1)->count(), 2);
    const QImage shot = testsupport::screenshot(world.engine(), "phom_table_result.png");
    for (int seat = 0; seat < 4; ++seat) {
        const table::SeatView& view = seats[std::size_t(seat)];
        EXPECT_GT(inkOf(shot, view.grade->node()), 50) << seat;
        // Seat 3 neither won nor lost, yet its money label must have ink too: an amount of zero is
        // still drawn.
        EXPECT_GT(inkOf(shot, view.money->node()), 50) << seat;
        for (const engine::Node* result : {view.grade->node(), view.money->node()})
            EXPECT_FALSE(testsupport::onScreen(result).intersects(testsupport::onScreen(view.avatar->node()))) << seat;
    }
    // The match was in the state "drop" with its three buttons up, and no new state was pushed.
    // The end of the match alone has to take them away.
    for (const engine::Node* button : table->widgets().buttons)
        EXPECT_FALSE(button->activeSelf());
}

} // namespace
} // namespace games::cards::phom::test
