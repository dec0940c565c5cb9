// The poker tables as the player sees them at 1706 x 960: a betting round with the raise panel
// open, and the showdown, at each table. With PORTAL_SCREENSHOT_DIR set the pictures are kept
// there.
#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

namespace games::cards::xito_poker::test {
namespace {

using testsupport::inkOf;

namespace dx = demo::xitopoker;

// Draws both poker tables in two situations and checks that the texts a player needs really leave
// ink in the picture. Each test loops over two Shots, builds a board, opens the table, pushes the
// frames that lead to the situation and steps the world before taking the screenshot. inkOf is
// then compared with a minimum for a chosen node, so a text that is hidden or blank fails. The
// pictures are not compared with stored ones.
std::vector<SeatEntry> seatsOf(int count, int mySlot)
{
    // Nine nicks, as many as the larger table seats; a count above nine would read past the array.
    const char* nicks[] = {"an_khang", "binh_minh", "chi_pheo", "dung_si", "em_be", "phuong", "giang", "ha_noi", "khoa"};
    std::vector<SeatEntry> out;
    for (int slot = 0; slot < count; ++slot)
        out.push_back(player(slot, slot == mySlot ? kMe : nicks[slot], 250000 + 137000 * slot, slot == 1));
    return out;
}

struct Shot {
    Twin twin;
    const char* name;
};

// The player's turn facing a raise: bets in front of the seats, the pot, the raise panel open.
TEST(PokerScreen, ABettingRoundWithTheRaisePanelOpen)
{
    for (const Shot shot : {Shot{Twin::XiTo, "xito_table_betting.png"}, Shot{Twin::Poker, "poker_table_betting.png"}}) {
        PokerWorld world(shot.twin);
        // The table's full size comes from its facts, so the picture shows the most crowded case:
        // five seats at Xì tố, nine at Poker.
        const int seats = factsOf(shot.twin).seats;
        dx::BoardBlock board;
        board.first = 1000;
        for (int slot = 0; slot < seats; ++slot) {
            dx::BoardSeat s;
            s.slot = slot;
            // Slot 2 is the player's own and has open cards; the others start with 52, the hidden
            // card. Poker replaces this hand below with two cards.
            s.cards = slot == 2 ? std::vector<int>{0, 26, 13} : std::vector<int>{52, 8 + slot, 30 + slot};
            if (shot.twin == Twin::Poker)
                s.cards = slot == 2 ? std::vector<int>{0, 26} : std::vector<int>{52, 52};
            s.available = 200000;
            // Stakes cycle through 1,000, 3,000 and 5,000. Less the 1,000 gathered, bets of 0,
            // 2,000 and 4,000 lie in front of the seats.
            s.stake = 1000 + (slot % 3) * 2000;
            s.gathered = 1000;
            board.seats.push_back(s);
        }
        board.community = {9, 23, 37};
        board.markers = {0, 1, 3};
        XiToPokerController* table =
            world.open(world.fullState(2, true, seatsOf(seats, 2), 2, kCallTurn, board), QStringLiteral("1,000"));
        ASSERT_NE(table, nullptr);
        world.push(dx::raiseFrame({3, "raise", 5000, 1000}));
        // Slots 3 and 4 exist at the five-seat table too, so the same raise and fold serve both
        // twins.
        world.push(dx::foldFrame(4));
        world.step(0.7);
        table->showToPanel(true);
        // The slider step that follows only means something on an open panel, so a refused opening
        // ends the test here.
        ASSERT_TRUE(table->raisePanel().isOpen());
        table->sliderChaned2(QStringLiteral("cong"));
        world.step(0.1);
        const QImage image = testsupport::screenshot(world.engine(), shot.name);
        EXPECT_GT(inkOf(image, table->widgets().raiseAmount->node()), 100);
        EXPECT_GT(inkOf(image, table->widgets().potText->node()), 60);
        for (int seat = 0; seat < seats; ++seat)
            EXPECT_GT(inkOf(image, table->widgets().seats[std::size_t(seat)].name->node()), 20) << seat;
    }
}

TEST(PokerScreen, TheShowdown)
{
    for (const Shot shot : {Shot{Twin::XiTo, "xito_table_showdown.png"}, Shot{Twin::Poker, "poker_table_showdown.png"}}) {
        PokerWorld world(shot.twin);
        const bool poker = shot.twin == Twin::Poker;
        const int seats = poker ? 6 : 4;
        dx::BoardBlock board;
        board.first = 1000;
        // Stake equals gathered, so the bets are already in the pot and none lies in front of a
        // seat. The own hand is then opened on top of this, the other hands keeping a hidden card
        // until the showdown.
        for (int slot = 0; slot < seats; ++slot)
            board.seats.push_back({slot, poker ? std::vector<int>{52, 52} : std::vector<int>{52, 3 + slot, 16 + slot, 29 + slot, 42 + slot},
                                   200000, 8000, 8000});
        board.seats[0].cards = poker ? std::vector<int>{0, 13} : std::vector<int>{0, 13, 26, 4, 17};
        board.community = {12, 25, 11, 24, 5};
        board.markers = {0, 1, 2};
        XiToPokerController* table = world.open(world.fullState(0, true, seatsOf(seats, 0), -1, kWaitTurn, board));
        ASSERT_NE(table, nullptr);
        // Slot 3 folds first, which is why the showdown below lays open slots 0, 1 and 2 only.
        world.push(dx::foldFrame(3));
        if (poker) {
            dx::PokerShowdown s;
            s.bestSlot = 1;
            s.bestName = QStringLiteral("Cù lũ");
            s.seats = {{0, {0, 13}, {0, 13, 12, 25, 11}, QStringLiteral("Thú")},
                       {1, {38, 51}, {38, 51, 12, 25, 11}, QStringLiteral("Cù lũ")},
                       {2, {2, 15}, {2, 15, 12, 25, 11}, QStringLiteral("Thú")}};
            world.push(dx::pokerShowFrame(s));
        } else {
            world.push(dx::xiToShowFrame(0, {0, 13, 26, 4, 17}, QStringLiteral("Cù lũ")));
            world.push(dx::xiToShowFrame(1, {9, 10, 11, 12, 0}, QStringLiteral("Thùng phá sảnh")));
            world.push(dx::xiToShowFrame(2, {5, 18, 31, 7, 8}, QStringLiteral("Sám cô")));
        }
        world.push(dx::divideChipFrame({{{0, 8000, 0}, {1, 8000, 48000}, {2, 8000, 0}}, 48000}));
        world.push(dx::gameOverFrame({{0, 0, -8000}, {1, 1, 40000}, {2, 0, -8000}, {3, 0, -8000}}));
        // The wait has to fall between the result appearing and the table being cleared for the
        // next match, or the grade and money texts would not be there to draw.
        world.step(1.6);
        const QImage image = testsupport::screenshot(world.engine(), shot.name);
        EXPECT_GT(inkOf(image, table->widgets().seats[1].grade->node()), 60);
        EXPECT_GT(inkOf(image, table->widgets().seats[1].money->node()), 60);
        // Poker writes the best hand's name in one text for the whole table, Xì tố beside the seat
        // that holds it. With the own slot at 0, slot 1 is also seat 1.
        if (poker)
            EXPECT_GT(inkOf(image, table->widgets().bestText->node()), 60);
        else
            EXPECT_GT(inkOf(image, table->widgets().extras[1].handText->node()), 60);
    }
}

} // namespace
} // namespace games::cards::xito_poker::test
