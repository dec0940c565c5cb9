// Rounds at the Xóc đĩa table against the demo server's own room, from the table list's bet
// button: seven seats with the bot banker at the top, the rounds' states, the history growing
// from one round to the next, and the bank and the seats changing between rounds.
#include "tests/games/xocdia/xocdia_table_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "games/xocdia/xocdia_controller.h"
#include "tests/support/demo_chat.h"
#include "tests/support/demo_match.h"
#include "tests/support/node_checks.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace games::xocdia::test {
namespace {

using testsupport::shown;

class XocDiaDemo : public ::testing::TestWithParam<quint32> {};

TEST_P(XocDiaDemo, RoundsOfStatesAndShakesWithTheBankerAtTheTop)
{
    constexpr int kRounds = 3;
    XocDiaWorld world;
    demo::TableSettings settings{GetParam(), demo::Pace::Instant, kRounds, 1};
    auto demoWorld = std::make_shared<demo::DemoWorld>(settings);
    testsupport::DemoEntry entry{QStringLiteral("xocdia"), QStringLiteral("XÓC ĐĨA")};
    entry.tableMaxBet = 0;
    entry.lobbyHandlers = true;
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, entry));

    // Every seat taken, whatever the table asked for.
    XocDiaControler* table = testsupport::waitForTable<XocDiaControler>(
        world, QStringLiteral("XocDia"), &XocDiaControler::instance,
        [](XocDiaControler& t) { return t.board().playerCount() >= 6; });
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->board().map().seated());
    // The last round started with the results of those before it, and ended.
    ASSERT_TRUE(world.stepUntil([&] {
        return table->history().even + table->history().odd == kRounds - 1 && !table->isPlaying() &&
               table->stateName() == u"sellGate";
    }));
    EXPECT_FALSE(table->bankerIsMe());
    const auto bankerSeat = table->board().seatOfPlayer(table->board().ownerSlot());
    ASSERT_TRUE(bankerSeat.has_value());
    EXPECT_EQ(*bankerSeat, XocDiaControler::kBankerSeat);
    EXPECT_TRUE(shown(table->widgets().seats[3].ownerMark.get()));
    EXPECT_EQ(table->board().playerInSlot(table->board().mySlot())->nick, services::AppState::instance().myName);
    // The bots put out have sat down again.
    EXPECT_EQ(table->board().playerCount(), 7);
}

INSTANTIATE_TEST_SUITE_P(Seeds, XocDiaDemo, ::testing::Values(1u, 7u, 42u));

// What the player types at the table comes back from the demo's table to the chat list and
// the player's seat; the bar's chat button is the table's one chat opener.
TEST(XocDiaDemoChat, TableChatShowsInTheListAndAtTheSeat)
{
    XocDiaWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Normal, 1, 1});
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, {QStringLiteral("xocdia"), QStringLiteral("XÓC ĐĨA")}));
    ASSERT_NE(testsupport::raiseChatShortcut(world), nullptr);
    XocDiaControler* table = testsupport::waitForTable<XocDiaControler>(world, QStringLiteral("XocDia"), &XocDiaControler::instance,
                                                 [](XocDiaControler& t) { return t.board().map().seated(); });
    ASSERT_NE(table, nullptr);
    testsupport::expectTableChat(world, table->board());
}

} // namespace
} // namespace games::xocdia::test
