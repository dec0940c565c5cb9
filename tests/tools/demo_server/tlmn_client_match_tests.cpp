// The real Tiến lên table against the demo server at instant pace: the client plays a whole
// match through its own buttons, until the server has settled it and the hand is empty (played
// out or laid open).
#include "engine/widgets/text.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "games/cards/tlmn/tlmn_rules.h"
#include "games/cards/tlmn/tlmn_scene.h"
#include "games/table/match_result.h"
#include "games/table/seat_view.h"
#include "tests/support/demo_match.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace demo {
namespace {

namespace rules = games::cards::tlmn::rules;
using games::cards::tlmn::TLMNControler;

bool myTurn(const TLMNControler& table)
{
    for (const engine::Node* button : table.widgets().playButtons)
        if (!button || !button->activeSelf())
            return false;
    return true;
}

struct ClientCase {
    quint32 seed;
    int bots;
};

class TlmnClientMatch : public ::testing::TestWithParam<ClientCase> {};

TEST_P(TlmnClientMatch, TheClientPlaysAWholeMatchThroughItsButtons)
{
    const ClientCase c = GetParam();
    testsupport::ShellTestWorld world;
    auto demoWorld = std::make_shared<DemoWorld>(TableSettings{c.seed, Pace::Instant, 1, c.bots});
    ASSERT_TRUE(testsupport::openDemoTable(
        world, demoWorld,
        {QStringLiteral("TLMN"), [](engine::Node& root) { games::cards::tlmn::buildTlmnScene(root); },
         QStringLiteral("1")}));
    ASSERT_NE(TLMNControler::instance(), nullptr);

    const auto settled = [&] {
        const std::optional<qint64> mine = demoWorld->ledger().balanceOf("demo");
        const TLMNControler* table = TLMNControler::instance();
        return mine && *mine != kDemoOpeningChips && table && table->hand().count() == 0;
    };
    int turns = 0;
    while (!settled() && turns < 60) {
        TLMNControler* table = TLMNControler::instance();
        ASSERT_NE(table, nullptr);
        // The player's turn, once the dealt hand has come to rest.
        const bool ready = world.stepUntil(
            [&] { return settled() || (myTurn(*table) && table->hand().idle() && table->hand().acceptsTouch()); },
            10000);
        ASSERT_TRUE(ready) << "no turn came after " << turns << " turns";
        if (settled())
            break;
        ++turns;
        const std::vector<int> choice = rules::simplePlay(table->hand().cards(), table->middle().lastPlay());
        for (int card : choice) {
            const int index = table->hand().indexOf(card);
            ASSERT_GE(index, 0);
            table->hand().tap(*table->hand().ctrlAt(index));
        }
        table->stateBtnsAction(choice.empty() ? QStringLiteral("pass") : QStringLiteral("fire"));
        ASSERT_FALSE(myTurn(*table)); // hidden until the server answers
        if (!choice.empty()) {
            // The played cards leave the hand when the server's "MOVE" comes back.
            ASSERT_TRUE(world.stepUntil([&] { return settled() || table->hand().indexOf(choice.front()) < 0; }, 10000));
        }
    }
    EXPECT_TRUE(settled());
    EXPECT_GE(turns, 1);
    // One request a turn, every one of them answered by the room.
    const QStringList plays = world.receivedCommands({QStringLiteral("FIRE_CARD"), QStringLiteral("PASS_TURN")});
    EXPECT_EQ(plays.size(), turns);
    EXPECT_EQ(demoWorld->ledger().total(), kDemoOpeningChips + c.bots * 5000000);

    // The player's result as shown is what the server's ledger holds.
    TLMNControler* table = TLMNControler::instance();
    ASSERT_NE(table, nullptr);
    const qint64 balance = *demoWorld->ledger().balanceOf("demo");
    const games::table::SeatView& own = table->widgets().seats[0];
    ASSERT_NE(own.money.get(), nullptr);
    EXPECT_TRUE(world.stepUntil([&] { return !own.money->text().isEmpty(); })); // "GAMEOVER" may trail the last play
    EXPECT_EQ(own.money->text(), games::table::MatchResult::moneyText(balance - kDemoOpeningChips));

    // Leaving once the match is over takes every lasting handler the table added with it.
    const QStringList commands = table->handlers().commands();
    ASSERT_FALSE(commands.isEmpty());
    const auto held = [&] { return testsupport::lastingHandlersHeld(commands); };
    EXPECT_EQ(held(), commands.size());
    world.step(1.5); // the match-end flight is over: no match runs
    table->showNoti();
    EXPECT_TRUE(world.stepUntil([&] { return held() == 0; })) << held() << " handlers left";
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TlmnClientMatch, ::testing::Values(ClientCase{3, 3}, ClientCase{8, 1}));

} // namespace
} // namespace demo
