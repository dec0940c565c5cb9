// A whole match at the Mậu binh table against the demo server's own room: from the table
// list's bet button to the result, the player dragging cards across the bands into the simple
// player's arrangement and sending it, the bots arranging theirs; the result shown is the
// server's ledger.
#include "tests/games/cards/maubinh/maubinh_table_world.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "games/cards/maubinh/maubinh_rules.h"
#include "tests/support/demo_chat.h"
#include "tests/support/demo_match.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace games::cards::maubinh::test {
namespace {

// The view of the card `id` among the own bands; null when none shows it.
engine::Node* viewOf(const MauBinhController& table, int id)
{
    for (int b = 0; b < rules::kBands; ++b) {
        const std::vector<int>& band = table.bands()[std::size_t(b)];
        const auto it = std::find(band.begin(), band.end(), id);
        if (it != band.end())
            return table.bandCards(0, b).at(std::size_t(it - band.begin()));
    }
    return nullptr;
}

TEST(MaubinhDemo, AWholeMatchFromTheBetButtonToTheResult)
{
    MaubinhWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{5, demo::Pace::Instant, 1, 3});
    ASSERT_TRUE(
        testsupport::pressFirstBetButton(world, demoWorld, {QStringLiteral("maubinh"), QStringLiteral("MẬU BINH")}));

    MauBinhController* table = testsupport::waitForTable<MauBinhController>(
        world, QStringLiteral("MauBinh"), &MauBinhController::instance,
        [](MauBinhController& t) { return t.threeBandsDealt() && t.widgets().buttons[0]->activeSelf(); });
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->board().playerCount(), 4);

    // Into the simple player's arrangement, one drag a card.
    const rules::Bands target = rules::simpleArrangement(rules::flatten(table->bands()));
    const std::vector<int> wanted = rules::flatten(target);
    int drags = 0;
    for (int i = 0; i < rules::kHandSize; ++i) {
        const int b = i < 10 ? i / 5 : 2;
        const int p = i < 10 ? i % 5 : i - 10;
        const int there = table->bands()[std::size_t(b)][std::size_t(p)];
        if (there == wanted[std::size_t(i)])
            continue;
        engine::Node* from = viewOf(*table, wanted[std::size_t(i)]);
        engine::Node* onto = viewOf(*table, there);
        ASSERT_TRUE(from && onto) << "card " << i;
        world.drag(MaubinhWorld::centreOf(from), MaubinhWorld::centreOf(onto));
        world.run(0.4);
        ASSERT_EQ(table->bands()[std::size_t(b)][std::size_t(p)], wanted[std::size_t(i)]) << "card " << i;
        ++drags;
    }
    EXPECT_EQ(table->bands(), target);
    EXPECT_FALSE(table->arrangement().fouled);
    EXPECT_GT(drags, 0);
    table->arrangeButton(0);

    // The result: the own seat's money is what the ledger moved.
    const engine::Text* result = table->widgets().seats[0].grade.get();
    ASSERT_TRUE(world.stepUntil([&] { return result->node()->activeSelf(); }, 10000));
    const qint64 moved = demoWorld->ledger().balanceOf("demo").value_or(0) - demo::kDemoOpeningChips;
    const QString text = result->text();
    if (moved == 0)
        EXPECT_EQ(text, QStringLiteral("HÒA"));
    else
        EXPECT_TRUE(text.endsWith(u'\n' + (moved > 0 ? QStringLiteral("+") : QString()) + QString::number(moved))) << text.toStdString();
    EXPECT_EQ(demoWorld->ledger().total(), demo::kDemoOpeningChips + 3 * 5000000);
    // The reset clears the table, the comparison (which the result overtook) with it.
    world.run(6);
    EXPECT_FALSE(table->comparing());
    EXPECT_TRUE(table->bandCards(0, 0).empty());
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

// What the player types at the table comes back from the demo's table to the chat list and
// the player's seat; the bar's chat button is the table's one chat opener.
TEST(MaubinhDemoChat, TableChatShowsInTheListAndAtTheSeat)
{
    MaubinhWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Normal, 1, 1});
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, {QStringLiteral("maubinh"), QStringLiteral("MẬU BINH")}));
    ASSERT_NE(testsupport::raiseChatShortcut(world), nullptr);
    MauBinhController* table = testsupport::waitForTable<MauBinhController>(world, QStringLiteral("MauBinh"), &MauBinhController::instance,
                                                 [](MauBinhController& t) { return t.board().map().seated(); });
    ASSERT_NE(table, nullptr);
    testsupport::expectTableChat(world, table->board());
}

} // namespace
} // namespace games::cards::maubinh::test
