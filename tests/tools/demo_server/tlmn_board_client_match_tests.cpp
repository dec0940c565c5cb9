// The Tiến lên table's board controller against the demo server speaking its reading, at
// instant pace: the client sorts its hand by the server, plays a whole match through its own
// buttons, shows the result the ledger holds, and leaves.
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/card_control.h"
#include "games/cards/tlmn/tlmn_rules.h"
#include "tests/support/demo_match.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace demo {
namespace {

namespace rules = games::cards::tlmn::rules;
using games::cards::tlmn::BoardManager;
using games::cards::tlmn::CardControl;

// A whole match is played through the board controller's own calls while the demo server plays the
// other seats. Each turn waits until the buttons show and the hand lies still, picks a play with
// the shared rules, taps those cards and fires, or passes when there is no play. The hand is
// sorted once, on the first turn. When the ledger has moved and play has stopped, the shown result
// is checked against the ledger and the table is left.
bool myTurn(const BoardManager& table)
{
    const auto& buttons = table.widgets().table.playButtons;
    return buttons[0]->activeSelf() && buttons[1]->activeSelf();
}

// Every shown card rests in its row, so a tap takes.
bool handAtRest(const BoardManager& table)
{
    for (int i = 0; i < int(table.myCardIds().size()); ++i) {
        const engine::Node* card = table.cardAt(i);
        if (card && card->activeSelf() && !CardControl::atRest(card->position().y()))
            return false;
    }
    return true;
}

// The order is by the rules' card power, not by id, so a hand sorted by plain numbers can fail
// here.
bool sortedByPower(const std::vector<int>& ids)
{
    return std::is_sorted(ids.begin(), ids.end(), [](int a, int b) { return rules::cardPower(a) < rules::cardPower(b); });
}

struct ClientCase {
    quint32 seed;
    int bots;
};

class TlmnBoardClientMatch : public ::testing::TestWithParam<ClientCase> {};

TEST_P(TlmnBoardClientMatch, TheBoardControllerPlaysAWholeMatchInItsReading)
{
    const ClientCase c = GetParam();
    testsupport::ShellTestWorld world;
    TableSettings settings{c.seed, Pace::Instant, 1, c.bots};
    settings.tlmnReading = TlmnReading::Board;
    auto demoWorld = std::make_shared<DemoWorld>(settings);
    ASSERT_TRUE(testsupport::openDemoTable(
        world, demoWorld,
        {QStringLiteral("TLMN"), [](engine::Node& root) { games::cards::tlmn::buildBoardScene(root); },
         QStringLiteral("1")}));
    BoardManager* table = BoardManager::instance();
    ASSERT_NE(table, nullptr);

    // Play having stopped is not enough, since that also holds before the match begins. A balance
    // that has moved from the opening chips shows that a match was paid out.
    const auto settled = [&] {
        const std::optional<qint64> mine = demoWorld->ledger().balanceOf("demo");
        return mine && *mine != kDemoOpeningChips && !table->isPlaying();
    };
    int turns = 0;
    bool sorted = false;
    // The turn limit keeps a match that never ends from looping for good, and the check after the
    // loop then reports it.
    while (!settled() && turns < 60) {
        // The match can end on another seat's play with no further turn for the player, so the end
        // has to satisfy this wait too. Dealing and moving cards are waited out because the taps
        // below need cards at rest.
        const bool ready = world.stepUntil(
            [&] { return settled() || (myTurn(*table) && !table->dealing() && handAtRest(*table)); }, 10000);
        ASSERT_TRUE(ready) << "no turn came after " << turns << " turns";
        if (settled())
            break;
        if (!sorted) {
            // The server orders the hand; the table draws what it says.
            const std::vector<int> before = table->handLeft();
            table->sortCard();
            ASSERT_TRUE(world.stepUntil([&] { return sortedByPower(table->myCardIds()) && !table->sortPending(); }));
            ASSERT_TRUE(world.stepUntil([&] { return handAtRest(*table); }));
            // Both hands are put in the same order before comparing, so only a lost, added or
            // changed card fails: sorting may move cards but not swap them for others.
            std::vector<int> a = before;
            std::vector<int> b = table->handLeft();
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b);
            EXPECT_EQ(table->shownCards(), table->myCardIds());
            sorted = true;
        }
        ++turns;
        // An empty choice means nothing in the hand is to be played on the middle's last play, and
        // the turn is passed.
        const std::vector<int> choice = rules::simplePlay(table->handLeft(), table->middle().lastPlay());
        for (int card : choice) {
            const auto at = std::find(table->myCardIds().begin(), table->myCardIds().end(), card);
            ASSERT_NE(at, table->myCardIds().end());
            // Controls are addressed by position in the hand, so the card's id is first turned
            // into its place in the row.
            table->controlAt(int(at - table->myCardIds().begin()))->onClickMe();
        }
        if (choice.empty())
            table->PassTurn();
        else
            table->FireCard();
        ASSERT_FALSE(myTurn(*table)); // hidden until the server answers
        if (!choice.empty()) {
            // The next choice is made from the hand left, so the fired card has to be gone before
            // the loop goes round. A pass changes no hand and needs no such wait.
            ASSERT_TRUE(world.stepUntil([&] {
                const std::vector<int> left = table->handLeft();
                return settled() || std::find(left.begin(), left.end(), choice.front()) == left.end();
            }, 10000));
        }
    }
    EXPECT_TRUE(settled());
    EXPECT_TRUE(sorted);
    EXPECT_GE(turns, 1);
    // Each turn sends exactly one of the two commands, so a tap that sent nothing or sent twice
    // would upset the count.
    EXPECT_EQ(world.receivedCommands({QStringLiteral("FIRE_CARD"), QStringLiteral("PASS_TURN")}).size(), turns);
    EXPECT_EQ(world.receivedCommands({QStringLiteral("SORT_CARD")}).size(), 1);
    // Chips only change hands: with three bots the total stays at the player's opening chips plus
    // 15,000,000.
    EXPECT_EQ(demoWorld->ledger().total(), kDemoOpeningChips + c.bots * 5000000);

    // The result as shown is what the server's ledger holds: the outcome over the money.
    const qint64 money = *demoWorld->ledger().balanceOf("demo") - kDemoOpeningChips;
    const games::table::SeatView& own = table->widgets().table.seats[0];
    ASSERT_TRUE(world.stepUntil([&] { return !own.money->text().isEmpty(); }));
    const QStringList lines = own.money->text().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    // A negative number brings its own minus sign, so only a gain needs one added: 2000 reads
    // "+2000" and -2000 reads "-2000".
    EXPECT_EQ(lines[1], (money > 0 ? QStringLiteral("+") : QString()) + QString::number(money));
    // The outcome word is checked only when the seat shows no special text.
    if (table->specialText(0).isEmpty()) {
        EXPECT_EQ(lines[0], money > 0 ? QStringLiteral("Thắng") : QStringLiteral("Thua"));
    }

    // After the match the leave button leaves at once, taking every lasting handler along.
    const QStringList commands = table->handlers().commands();
    const auto held = [&] { return testsupport::lastingHandlersHeld(commands); };
    EXPECT_EQ(held(), commands.size());
    table->showNoti();
    EXPECT_TRUE(world.stepUntil([&] { return held() == 0; })) << held() << " handlers left";
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

// One match is against three bots and one against a single bot, each from its own seed.
INSTANTIATE_TEST_SUITE_P(Seeds, TlmnBoardClientMatch, ::testing::Values(ClientCase{3, 3}, ClientCase{8, 1}));

} // namespace
} // namespace demo
