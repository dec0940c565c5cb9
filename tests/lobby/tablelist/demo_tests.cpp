// The table list against the demo server's own rules: what a player running the demo sees
// when a bet level is pressed, from the lobby's hand-over to the table scene.
#include "tests/lobby/tablelist/tablelist_world.h"

#include "core/services/app_state.h"
#include "engine/widgets/button.h"
#include "lobby/tablelist/table_list.h"
#include "tools/demo_server/demo_rules.h"

#include <gtest/gtest.h>

namespace lobby::tablelist::test {
namespace {

struct DemoJoin {
    const char* gameKey;
    int level;           // the bet button pressed, by level index
    const char* scene;   // the table scene loaded
    QStringList tableIds; // the tables the demo may seat the player at
    int maxBet;
};

class TableListDemo : public ::testing::TestWithParam<DemoJoin> {};

TEST_P(TableListDemo, BetLevelSeatsThePlayerAndLoadsTheTableScene)
{
    const DemoJoin& c = GetParam();
    TableListWorld world;
    demo::addAllRules(world.server());
    ASSERT_TRUE(world.connect());
    world.logIn(QString::fromLatin1(c.gameKey), QStringLiteral("Lobby"));
    world.loadScene(QStringLiteral("TableList"));
    TableList* list = nullptr;
    ASSERT_TRUE(world.stepUntil([&] {
        list = TableList::instance();
        return list && list->betAmounts().size() > size_t(c.level);
    }));
    engine::Button* button = list->layout().betAmtButtonList.at(size_t(c.level));
    ASSERT_TRUE(button->interactable());
    button->invoke();

    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == QString::fromLatin1(c.scene); }));
    const services::AppState& state = services::AppState::instance();
    EXPECT_TRUE(c.tableIds.contains(state.currentTableId)) << state.currentTableId.toStdString();
    EXPECT_EQ(state.currentTableLevel, c.level);
    EXPECT_EQ(state.tableMaxBet, c.maxBet);
    EXPECT_EQ(state.currentScreen, QStringLiteral("TableList"));
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Demo, TableListDemo,
    ::testing::Values(
        // Zone 0's first level has free tables; its last is full, so the demo creates one.
        DemoJoin{"1", 0, "TLMN", {"101", "102"}, 0}, DemoJoin{"1", 3, "TLMN", {"150"}, 0},
        // Level 4 is zone 1's first level; Poker tables carry a maximum bet.
        DemoJoin{"poker", 4, "Poker", {"201", "202"}, 500}, DemoJoin{"0", 1, "Phom", {"103"}, 0}));

} // namespace
} // namespace lobby::tablelist::test
