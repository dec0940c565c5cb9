// The Mậu binh table as the player sees it at 1706 x 960: arranging with a card dragged over
// another band, the comparison of the first band, and the beautiful-hand panel with its rules.
// With PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "tests/games/cards/maubinh/maubinh_table_world.h"

#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/common/card_node.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "games/table/vua_bai_dep.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/screen_check.h"
#include "tools/demo_server/maubinh/maubinh_match.h"

#include <gtest/gtest.h>

namespace games::cards::maubinh::test {
namespace {

using testsupport::inkOf;

using testsupport::cards;
namespace frames = demo::frames;

// Split 5, 5 and 3 this is four sevens, a club flush and a pair of aces, strongest band first. The
// expected strings further down spell these cards out by place, so a change here changes them too.
const std::vector<int> kMine = cards("7S 7C 7D 7H KD 2C 5C 8C JC KC AS AC 4D");
const std::vector<int> kOther = cards("AD AH 9D 9H 2S QS QC 9S 5H 3S KS 8H 4C");
// A straight, a pair of tens and a loose last band: its first band loses to four sevens, which the
// viewer's net in the comparison test relies on.
const std::vector<int> kThird = cards("2D 3D 4S 5S 6H TS TH JS QD KS 3C 6C 9C");
const std::vector<Player> kPlayers{{0, "an", 120000, true}, {1, MaubinhWorld::kMe, 50000}, {2, "chi", 9000},
                                   {3, "ba", 2500000}};
// The own slot sits at seat 0 and the others follow in slot order, seat = (slot - kMySlot + 4) %
// 4. Slot 2 is at seat 1, slot 3 at seat 2, and slot 0 at seat (0 - 1 + 4) % 4 = 3.
constexpr int kMySlot = 1;

// Returns null when the table does not open, so callers assert on it before use. The three seconds
// let the deal finish: a drag needs the cards resting in their bands.
MauBinhController* openDealt(MaubinhWorld& world)
{
    MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers));
    if (!table)
        return nullptr;
    world.pushStartMatch(kMySlot, kPlayers, kMine);
    world.pushFrame(frames::setTurnFrame({kMySlot, 60, 0}));
    world.run(3);
    return table;
}

TEST(MaubinhScreen, ArrangingWithADragInProgress)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    world.pushFrame(frames::playerAttrFrame({3, "done", {}, -2}));
    // The first card of the last band is AS, the third card of the first band is 7D. Both nodes
    // are looked up before the pointer goes down, because a dragged card leaves its row for the
    // drag layer.
    engine::Node* dragged = table->bandCards(0, 2).at(0);
    engine::Node* target = table->bandCards(0, 0).at(2);
    const QPointF from = MaubinhWorld::centreOf(dragged);
    const QPointF to = MaubinhWorld::centreOf(target);
    engine::Input& input = world.engine().input();
    input.pointerDown(-1, from);
    // Eight moves with a frame stepped after each, the last one at 8/8 of the way, so the pointer
    // stands exactly on the target's centre when the lit border is checked. The pointer stays down
    // until the picture is taken.
    for (int i = 1; i <= 8; ++i) {
        input.pointerMove(-1, from + (to - from) * (i / 8.0));
        world.engine().step(1.0 / 60);
    }
    ASSERT_TRUE(table->isDragging());
    EXPECT_EQ(dragged->parent(), table->widgets().dragLayer);
    ASSERT_NE(cardBorder(target), nullptr);
    EXPECT_TRUE(cardBorder(target)->activeSelf()) << "the card under the drag is lit";
    // Taken before the release: afterwards the swap would have put the card back into a row and
    // nothing would show the drag.
    const QImage shot = testsupport::screenshot(world.engine(), "maubinh_table_arranging.png");
    for (engine::Text* name : table->widgets().bandNames)
        EXPECT_GT(inkOf(shot, name->node()), 30) << name->text().toStdString();
    EXPECT_GT(inkOf(shot, table->widgets().buttons[0]), 100);
    EXPECT_GT(inkOf(shot, table->widgets().statuses[3]->node()), 30);
    input.pointerUp(-1, to);
    world.run(0.5);
    // The release swaps the two: AS takes the place of 7D, third in the first band, while the
    // other four cards keep their places.
    EXPECT_EQ(table->bands()[0], cards("7S 7C AS 7H KD"));
}

TEST(MaubinhScreen, TheComparisonOfTheFirstBand)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    // Slots 0 and 3 get the same thirteen cards, so the hands do not add up to one deck. What
    // matters here is that four sevens beat every other first band.
    const std::map<int, std::vector<int>> hands{{0, kOther}, {kMySlot, kMine}, {2, kThird}, {3, kOther}};
    for (const auto& [slot, cardsOf] : hands)
        world.pushFrame(frames::maubinhShownFrame({slot, cardsOf, {}, 0}));
    demo::maubinh::MatchSetup setup;
    for (const auto& [slot, cardsOf] : hands) {
        setup.players.push_back(slot);
        setup.balances[slot] = 100000;
    }
    demo::maubinh::Match match(setup, hands);
    // Each slot submits its thirteen cards cut into bands before the pairs are read below, since
    // the pairs are worked out from the submitted bands.
    for (const auto& [slot, cardsOf] : hands)
        match.submit(slot, games::cards::maubinh::rules::bandsOf(cardsOf));
    world.pushFrame(frames::dropFrame(frames::dropPairs(match.pairs())));
    // The viewer's three pairs of band 1 and its net chi.
    world.run(2.8);
    const QImage shot = testsupport::screenshot(world.engine(), "maubinh_table_comparison.png");
    const MaubinhWidgets& w = table->widgets();
    EXPECT_EQ(w.summary->text(), QStringLiteral("SO CHI 1"));
    EXPECT_GT(inkOf(shot, w.summary->node()), 200);
    // Points are looked up by seat, not slot. All four labels must be filled at this moment, the
    // viewer's net included, so a change in the comparison's pace means a change in the time run
    // above.
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(w.points[std::size_t(seat)]->node()->activeSelf()) << seat;
        EXPECT_GT(inkOf(shot, w.points[std::size_t(seat)]->node()), 30) << seat;
    }
    // Four sevens beat two pairs at slots 0 and 3 and a straight at slot 2, one chi each: 1 + 1 +
    // 1 = 3. A gain is written with a space after the sign.
    EXPECT_EQ(w.points[0]->text(), QStringLiteral("+ 3 Chi"));
    // The other bands of the own hand are covered while band 1 is compared.
    EXPECT_FALSE(w.bandCovers[0]->activeSelf());
    EXPECT_TRUE(w.bandCovers[1]->activeSelf());
}

// The table is opened without a match: the panel belongs to the table itself and needs no dealt
// cards.
TEST(MaubinhScreen, TheBeautifulHandPanel)
{
    MaubinhWorld world;
    MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers));
    ASSERT_NE(table, nullptr);
    auto* panel = table->widgets().baiDep->getComponent<table::VuaBaiDepController>();
    ASSERT_NE(panel, nullptr);
    // Neither command has a code: the buttons send nothing.
    EXPECT_FALSE(panel->showRule());
    EXPECT_FALSE(panel->showBaiDep(QString::fromLatin1(MauBinhController::kBaiDepCommand)));
    // Settling gives a frame still on its way the chance to show up in the count, so an unchanged
    // number means nothing went out late.
    const auto sent = world.framesSent();
    world.settle();
    EXPECT_EQ(world.framesSent(), sent);
    world.run(0.6); // the avatars' pictures are in
    panel->showRulesText(QStringLiteral("Mậu binh rồng, lục phé bôn, ba cái thùng: thưởng theo thể lệ của sự kiện."));
    const QImage shot = testsupport::screenshot(world.engine(), "maubinh_table_beautiful_hand.png");
    EXPECT_TRUE(table->widgets().baiDepRules->activeSelf());
    EXPECT_GT(inkOf(shot, table->widgets().baiDepRules), 2000);
    // Dragged and let go left of the middle: it settles at the left edge.
    engine::Node* node = table->widgets().baiDep;
    // World positions count from the middle of the screen, so x = -200 is in the left half and the
    // panel goes to the left edge. The step of zero seconds applies the new position without
    // moving the clock on.
    world.engine().input().drag(node->worldPosition(), QPointF(-200, 100), 6);
    world.engine().step(0);
    // At the left edge the node's centre is half its width in from -853, so a node 100 wide would
    // rest at -803. Only x is pulled to the edge; the height where it was let go, 100, stays.
    EXPECT_DOUBLE_EQ(node->worldPosition().x(), -1706 / 2.0 + node->size().width() / 2);
    EXPECT_DOUBLE_EQ(node->worldPosition().y(), 100);
}

} // namespace
} // namespace games::cards::maubinh::test
