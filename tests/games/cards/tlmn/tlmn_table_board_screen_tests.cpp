// The Tiến lên table with its board controller as the player sees it at 1706 x 960: before the
// start, in the middle of a match with raised cards and a play in the middle, and at the
// result. With PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/card_control.h"
#include "tests/support/screen_check.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace games::cards::tlmn::test {
namespace {

using testsupport::inkOf;

namespace wire = testsupport::wire;

QByteArray inMatch()
{
    return TlmnWorld::fullState(2, true, kFour, 2, 20, 4, TlmnWorld::kTurnState,
                                {{2, 1, -1, kHand}, {0, 0, 13}, {1, 0, 13}, {3, 0, 13}});
}

TEST(BoardScreen, BeforeTheStart)
{
    TlmnWorld world(&TlmnWorld::buildBoard);
    ASSERT_TRUE(world.openTable(TlmnWorld::fullState(2, false, kFour, -1, 0, 0, 0, {})));
    BoardManager* table = BoardManager::instance();
    ASSERT_NE(table, nullptr);
    world.step(0.6); // the avatars' pictures are in
    world.pushFields("SET_TURN", wire::byte(-2) + wire::int16(10));
    world.step(0.2);
    ASSERT_TRUE(table->widgets().table.countdown->node()->activeSelf());
    EXPECT_EQ(table->widgets().table.countdown->text(), QStringLiteral("CHUẨN BỊ"));
    const QImage shot = testsupport::screenshot(world.engine(), "tlmn_board_before_start.png");
    EXPECT_GT(inkOf(shot, table->widgets().table.countdown->node()), 200);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_GT(inkOf(shot, table->widgets().table.seats[std::size_t(seat)].name->node()), 30) << seat;
    EXPECT_GT(inkOf(shot, table->widgets().sortButton), 100);
    EXPECT_FALSE(table->widgets().table.playButtons[0]->activeSelf());
    EXPECT_TRUE(table->shownCards().empty());
}

TEST(BoardScreen, MidMatchWithRaisedCardsAndAPlayInTheMiddle)
{
    TlmnWorld world(&TlmnWorld::buildBoard);
    ASSERT_TRUE(world.openTable(inMatch()));
    BoardManager* table = BoardManager::instance();
    ASSERT_NE(table, nullptr);
    world.pushFields("MOVE", TlmnWorld::move({7, 20, 33}, 1));
    table->controlAt(3)->onClickMe();
    table->controlAt(7)->onClickMe();
    world.step(0.7);
    const QImage shot = testsupport::screenshot(world.engine(), "tlmn_board_mid_match.png");
    EXPECT_GT(inkOf(shot, table->widgets().table.playButtons[0]), 100);
    EXPECT_GT(inkOf(shot, table->widgets().table.playButtons[1]), 100);
    EXPECT_FALSE(table->widgets().table.playButtons[2]->activeSelf());
    EXPECT_EQ(table->middle().lastPlay(), (std::vector<int>{7, 20, 33}));
    EXPECT_EQ(table->seatCount(3), 10); // slot 1 sits at seat 3
    // Every card of the hand is on the screen, inside it and apart from its neighbours.
    const QRect screen(0, 0, shot.width(), shot.height());
    for (int i = 0; i < 13; ++i) {
        const QRect card = testsupport::onScreen(table->cardAt(i));
        EXPECT_TRUE(screen.contains(card)) << i;
        EXPECT_GT(inkOf(shot, table->cardAt(i)), 1000) << i;
    }
    // The raised cards stand above the row: card ink where the felt shows above the others.
    auto above = [&](int index) {
        const QRect r = testsupport::onScreen(table->cardAt(index));
        const int lift = index == 3 || index == 7 ? 50 : 0;
        return QPoint(r.left() + 40, r.top() + lift - 20);
    };
    EXPECT_GT(shot.pixelColor(above(3)).red(), shot.pixelColor(above(4)).red() + 60);
}

TEST(BoardScreen, AtTheResult)
{
    TlmnWorld world(&TlmnWorld::buildBoard);
    ASSERT_TRUE(world.openTable(inMatch()));
    BoardManager* table = BoardManager::instance();
    ASSERT_NE(table, nullptr);
    world.pushFields("SET_PLAYER_ATTR", wire::byte(3) + wire::ascii("freeze") + wire::ascii("") + wire::byte(0));
    world.pushFields("SHOW_PLAYER_CARD", wire::byte(0) + wire::int16(3) + wire::byte(8) + wire::byte(9) + wire::byte(10));
    QByteArray over = wire::byte(4);
    for (const auto& [slot, pulse, money] : std::vector<std::tuple<int, int, qint64>>{
             {2, 1, 26000}, {0, 0, -8000}, {1, 0, -9000}, {3, 0, -9000}})
        over += wire::byte(slot) + wire::byte(pulse) + wire::int64(money);
    world.pushFields("GAMEOVER", over + wire::str(QString()));
    world.step(0.6);
    const auto& seats = table->widgets().table.seats;
    EXPECT_EQ(seats[0].money->text(), QStringLiteral("Thắng\n+26000"));
    EXPECT_EQ(seats[1].money->text(), QStringLiteral("CÓNG\n-9000"));
    EXPECT_EQ(seats[2].money->text(), QStringLiteral("Thua\n-8000"));
    const QImage shot = testsupport::screenshot(world.engine(), "tlmn_board_result.png");
    for (int seat = 0; seat < 4; ++seat) {
        const table::SeatView& view = seats[std::size_t(seat)];
        EXPECT_GT(inkOf(shot, view.money->node()), 50) << seat;
        const QRect box = testsupport::onScreen(view.money->node());
        EXPECT_FALSE(box.intersects(testsupport::onScreen(view.avatar->node()))) << seat;
        EXPECT_FALSE(box.intersects(testsupport::onScreen(view.panel.get()))) << seat;
        // Nor do laid-open cards cover it.
        for (const engine::Node* open : table->widgets().table.opens)
            for (const auto& card : open->children())
                EXPECT_FALSE(box.intersects(testsupport::onScreen(card.get()))) << seat;
    }
    // Slot 0's cards lie open at seat 2, every hand card and face-down hand hidden.
    EXPECT_GT(inkOf(shot, table->widgets().table.opens[2]->child(0)), 500);
    EXPECT_TRUE(table->shownCards().empty());
    EXPECT_EQ(table->seatCount(1), -1);
    EXPECT_FALSE(table->turnClock().running());
}

} // namespace
} // namespace games::cards::tlmn::test
