// A whole match at the Tiến lên table against the demo server's own room: from the table
// list's bet button to the result, the player leading with its lowest answer and passing
// otherwise, the bots playing theirs.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "games/cards/tlmn/tlmn_rules.h"
#include "tests/support/demo_chat.h"
#include "tests/support/demo_match.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace games::cards::tlmn::test {
namespace {

bool resultShown(const TLMNControler& table)
{
    for (const table::SeatView& seat : table.widgets().seats)
        if (const engine::Text* money = seat.money.get(); money && money->node()->activeSelf())
            return true;
    return false;
}

// The player's move when its turn comes: the lowest answer to the last play, its lowest card
// when it leads, else a pass.
void playTurn(TLMNControler& table)
{
    const std::vector<int> play = games::cards::tlmn::rules::simplePlay(table.hand().cards(), table.middle().lastPlay());
    if (play.empty()) {
        table.stateBtnsAction(QStringLiteral("pass"));
        return;
    }
    table.hand().lowerAll();
    for (int id : play)
        if (HandCardCtrl* card = table.hand().ctrlAt(table.hand().indexOf(id)))
            table.hand().tap(*card);
    table.stateBtnsAction(QStringLiteral("fire"));
}

TEST(TlmnDemo, AWholeMatchFromTheBetButtonToTheResult)
{
    TlmnWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{7, demo::Pace::Instant, 1, 3});
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld,
                                                 {QStringLiteral("1"), QStringLiteral("TIẾN LÊN MIỀN NAM")}));

    TLMNControler* table = testsupport::waitForTable<TLMNControler>(
        world, QStringLiteral("TLMN"), &TLMNControler::instance,
        [](TLMNControler& t) { return t.hand().count() == rules::kHandSize && t.hand().idle(); });
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->board().map().seated());
    EXPECT_EQ(table->board().playerCount(), 4);

    int turns = 0;
    ASSERT_TRUE(world.stepUntil([&] {
        if (resultShown(*table))
            return true;
        // The buttons hide while a play waits for its reply.
        if (table->widgets().playButtons[0]->activeSelf() && table->hand().idle()) {
            ++turns;
            playTurn(*table);
        }
        return false;
    }, 20000)) << "turns played: " << turns;
    EXPECT_GT(turns, 0);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

// What the player types at the table goes to the demo's table and comes back: a line in the chat
// list and the bubble at the player's seat. The table's chat button is its one way into the
// chat: the lobby's floating shortcut stays aside while the table shows.
TEST(TlmnDemo, TableChatShowsInTheListAndAtTheSeat)
{
    TlmnWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{7, demo::Pace::Normal, 1, 3});
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld,
                                                 {QStringLiteral("1"), QStringLiteral("TIẾN LÊN MIỀN NAM")}));
    ASSERT_NE(testsupport::raiseChatShortcut(world), nullptr);
    TLMNControler* table = testsupport::waitForTable<TLMNControler>(
        world, QStringLiteral("TLMN"), &TLMNControler::instance,
        [](TLMNControler& t) { return t.board().map().seated(); });
    ASSERT_NE(table, nullptr);
    testsupport::expectTableChat(world, table->board());
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

} // namespace
} // namespace games::cards::tlmn::test
