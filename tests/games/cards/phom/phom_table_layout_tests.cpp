// The Phỏm table's screen states through the layout check: nothing a player reads covers
// another part, nothing runs off the screen.
#include "tests/games/cards/phom/phom_table_world.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/phom/phom_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/layout_check.h"
#include "tests/support/screen_check.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <cmath>

namespace games::cards::phom::test {
namespace {

namespace wire = testsupport::wire;
using testsupport::cards;

// The player in slot 1: slot 2 sits at seat 1 (right), slot 3 at seat 2 (top), slot 0 at seat 3.
const std::vector<Player> kFour{{0, "nguyenvanan", 120000, true},
                                {1, PhomWorld::kMe, 2500000},
                                {2, "tranthibinh", 9000000},
                                {3, "lechi", 30000}};

testsupport::LayoutRules phomRules()
{
    testsupport::LayoutRules rules = testsupport::tableRules();
    // The leave notice shows for a moment over the middle of the felt.
    rules.overlays << QStringLiteral("Phom/LeaveNotice");
    return rules;
}

// While the cards are dealt: the hand's cards wait on the deck and the other seats' backs fly
// from it over the table.
testsupport::LayoutRules dealRules()
{
    testsupport::LayoutRules rules = phomRules();
    rules.intended.push_back({QStringLiteral("Phom/Stock"), QStringLiteral("Phom/Hand/Card")});
    rules.intended.push_back({QStringLiteral("Phom/Card"), QStringLiteral("*")});
    return rules;
}

QByteArray ids(const std::vector<int>& list)
{
    QByteArray out = wire::int16(int(list.size()));
    for (const int id : list)
        out += wire::byte(id);
    return out;
}

// Late in a match: every seat with four discards and its melds laid, seven on the right
// seat's column; the own hand as given.
QByteArray lateMatch(int stateId, const std::vector<int>& hand = cards("9D JS QC KD 7S 7C"))
{
    return PhomWorld::fullState(
        1, true, kFour, 1, 20, 4, stateId,
        {{1,
          {{1, -1, hand},
           {2, -1, cards("5D 5S 5H 2H 3H 4H")},
           {4, -1, cards("KS QH 8C 6D")}}},
         {2, {{1, 3}, {2, -1, cards("2C 3C 4C 5C 9H 9S 9C")}, {4, -1, cards("JD 8H 7H 6H")}}},
         {3, {{1, 3}, {2, -1, cards("AH AD AC 6S 7D 8D")}, {4, -1, cards("KC 3D 4S QS")}}},
         {0, {{1, 5}, {2, -1, cards("TC TD TS TH")}, {4, -1, cards("3S 4D 2S JC")}}}});
}

TEST(PhomLayout, BeforeTheStart)
{
    PhomWorld world;
    ASSERT_NE(world.open(PhomWorld::fullState(1, false, kFour, -1, 0, 0, 0, {})), nullptr);
    world.pushFields("SET_TURN", PhomWorld::setTurn(-2, 10));
    world.step(0.6);
    EXPECT_LAYOUT_CLEAN(world.engine(), phomRules(), "phom_before_start");
}

TEST(PhomLayout, TheDeal)
{
    PhomWorld world;
    ASSERT_NE(world.open(PhomWorld::fullState(1, false, kFour, -1, 0, 0, 0, {})), nullptr);
    world.pushFields("START_MATCH", PhomWorld::startMatch({{1, {{1, -1, cards("9D JS QC KD 7S 7C 2H 3H 4H 5S")}}},
                                                           {0, {{1, 9}}},
                                                           {2, {{1, 9}}},
                                                           {3, {{1, 9}}}}));
    world.step(0.6);
    EXPECT_LAYOUT_CLEAN(world.engine(), dealRules(), "phom_deal");
}

struct MidCase {
    const char* name;
    int state;
    std::vector<int> hand;
};

TEST(PhomLayout, MidMatchWithEverySeatsLinesAndEachStatesButtons)
{
    const MidCase cases[] = {
        {"phom_mid_take", PhomWorld::kTake, cards("9D JS QC KD 7S 7C")},
        {"phom_mid_eat", PhomWorld::kEat, cards("9D JS QC KD 7S 7C")},
        // Ten cards after a draw, one of them raised to discard.
        {"phom_mid_remove", PhomWorld::kRemove, cards("9D JS QC KD 7S 7C AS 8S 2D JH")},
        {"phom_mid_drop", PhomWorld::kDrop, cards("9D JS QC KD 7S 7C")},
    };
    for (const MidCase& c : cases) {
        PhomWorld world;
        PhomController* table = world.open(lateMatch(c.state, c.hand));
        ASSERT_NE(table, nullptr) << c.name;
        world.step(0.6);
        table->hand().tap(*table->hand().ctrlAt(1));
        EXPECT_LAYOUT_CLEAN(world.engine(), phomRules(), c.name);
    }
}

TEST(PhomLayout, EatsAnnouncedWhileTheEatenCardsShowWithTheMelds)
{
    PhomWorld world;
    PhomController* table = world.open(PhomWorld::fullState(
        1, true, kFour, 1, 20, 4, PhomWorld::kEat,
        {{1, {{1, -1, cards("9D JS QC KD 7S 7C 2H 3H 4H")}, {4, -1, cards("KS QH")}}},
         {2, {{1, 8}, {2, -1, cards("9H")}, {4, -1, cards("JD TH 6H")}}},
         {3, {{1, 9}, {4, -1, cards("KC 3D 4S")}}},
         {0, {{1, 9}, {4, -1, cards("3S 4D 7D")}}}}));
    ASSERT_NE(table, nullptr);
    world.step(0.6);
    // The player eats the left seat's seven; the right seat eats the player's queen.
    world.pushFields("MOVE", PhomWorld::move(cards("7D"), 0, 4, 1, 2));
    world.pushFields("MOVE", PhomWorld::move(cards("QH"), 1, 4, 2, 2));
    world.step(0.4);
    ASSERT_EQ(table->melds(0)->ids(), cards("7D"));
    ASSERT_EQ(table->melds(1)->ids(), cards("9H QH"));
    for (const int seat : {0, 1})
        ASSERT_TRUE(table->widgets().seats[std::size_t(seat)].grade->node()->activeInHierarchy()) << seat;
    EXPECT_LAYOUT_CLEAN(world.engine(), phomRules(), "phom_eats");
}

TEST(PhomLayout, TheLeaveNotice)
{
    PhomWorld world;
    PhomController* table = world.open(lateMatch(PhomWorld::kRemove));
    ASSERT_NE(table, nullptr);
    world.step(0.6);
    table->showNoti();
    world.step(0.3);
    EXPECT_LAYOUT_CLEAN(world.engine(), phomRules(), "phom_leave_notice");
}

// Every other seat lays its hand open (a Móm holds nine); then the result.
void showdown(PhomWorld& world)
{
    world.pushFields("SHOW_PLAYER_CARD", wire::byte(2) + ids(cards("AS 2D 4C 6C 8H TD QD KH JC")));
    world.pushFields("SHOW_PLAYER_CARD", wire::byte(3) + ids(cards("3C 5S 7H 9S JD KS 2C 4H 6S")));
    world.pushFields("SHOW_PLAYER_CARD", wire::byte(0) + ids(cards("TH QH KD")));
    world.pushFields("SHOW_PLAYER_CARD", wire::byte(1) + ids(cards("9D JS")));
}

TEST(PhomLayout, TheShowdown)
{
    PhomWorld world;
    ASSERT_NE(world.open(lateMatch(PhomWorld::kWait)), nullptr);
    world.step(0.6);
    showdown(world);
    world.step(1.2);
    EXPECT_LAYOUT_CLEAN(world.engine(), phomRules(), "phom_showdown");
}

TEST(PhomLayout, TheResultWithEverySeatsLabels)
{
    PhomWorld world;
    PhomController* table = world.open(lateMatch(PhomWorld::kWait));
    ASSERT_NE(table, nullptr);
    world.step(0.6);
    showdown(world);
    world.pushFields("GAMEOVER",
                     PhomWorld::gameOver({{1, 1, 1800000}, {2, 0, -1250000}, {3, 4, -130000}, {0, 3, -420000}}));
    world.step(3.6);
    // Every seat's placing and money are shown, each nearer its own avatar than any other.
    const auto& seats = table->widgets().seats;
    const auto distance = [](const engine::Node* a, const engine::Node* b) {
        const QPointF d = testsupport::onScreen(a).center() - testsupport::onScreen(b).center();
        return std::hypot(d.x(), d.y());
    };
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        for (const engine::Text* label : {seats[seat].grade.get(), seats[seat].money.get()}) {
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->node()->activeInHierarchy() && !label->text().isEmpty()) << seat;
            const double own = distance(label->node(), seats[seat].avatar->node());
            for (std::size_t other = 0; other < seats.size(); ++other) {
                if (other == seat)
                    continue;
                EXPECT_LT(own, distance(label->node(), seats[other].avatar->node())) << seat << " " << other;
            }
        }
    }
    EXPECT_LAYOUT_CLEAN(world.engine(), phomRules(), "phom_result");
    // The next count-down over the result, at its widest word, before the table clears.
    world.pushFields("SET_TURN", PhomWorld::setTurn(-2, 10));
    world.step(0.2);
    ASSERT_TRUE(table->widgets().countdown->node()->activeInHierarchy());
    ASSERT_FALSE(table->discards(1)->ids().empty());
    EXPECT_LAYOUT_CLEAN(world.engine(), phomRules(), "phom_next_countdown");
}

TEST(PhomLayout, TheResultOfAFullHandLiftsTheLosses)
{
    PhomWorld world;
    PhomController* table = world.open(lateMatch(PhomWorld::kWait));
    ASSERT_NE(table, nullptr);
    world.step(0.6);
    world.pushFields("SET_PLAYER_ATTR", wire::byte(1) + wire::ascii("full_band") + wire::ascii("") + wire::byte(0));
    // The right and the top seat lay their hands open; the left seat's stays hidden.
    world.pushFields("SHOW_PLAYER_CARD", wire::byte(2) + ids(cards("AS 2D 4C 6C 8H TD QD KH JC")));
    world.pushFields("SHOW_PLAYER_CARD", wire::byte(3) + ids(cards("3C 5S 7H 9S JD KS 2C 4H 6S")));
    const engine::Node* left = table->widgets().seats[3].money->node();
    const engine::Node* top = table->widgets().seats[2].money->node();
    const QPointF leftHome = left->localPosition();
    world.step(1.1);
    const QPointF topRisen = top->localPosition();
    world.pushFields("GAMEOVER",
                     PhomWorld::gameOver({{1, 5, 1800000}, {2, 0, -1250000}, {3, 4, -130000}, {0, 3, -420000}}));
    world.step(4.6);
    // A loss lifts once: the left seat's from its place, the top seat's risen one stays.
    EXPECT_EQ(left->localPosition(), leftHome + QPointF(0, PhomController::kPointsRise));
    EXPECT_EQ(top->localPosition(), topRisen);
    EXPECT_LAYOUT_CLEAN(world.engine(), phomRules(), "phom_result_full_hand");
}

} // namespace
} // namespace games::cards::phom::test
