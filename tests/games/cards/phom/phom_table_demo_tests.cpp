// Whole matches at the Phỏm table against the demo server's own room: from the table list's
// bet button to the result, the player pressing the buttons its state shows (eat when it may,
// else draw; discard the card the simple rules pick; lay down; send what fits another seat's
// melds), the bots playing theirs, and the result checked against the server's ledger.
#include "tests/games/cards/phom/phom_table_world.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/phom/phom_controller.h"
#include "games/cards/phom/phom_rules.h"
#include "games/table/match_result.h"
#include "tests/support/demo_chat.h"
#include "tests/support/demo_match.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

#include <set>

namespace games::cards::phom::test {
namespace {

namespace rules = games::cards::phom::rules;
using B = PhomWidgets::Button;

bool shown(const PhomController& table, int button)
{
    const engine::Node* node = table.widgets().buttons[std::size_t(button)];
    return node && node->activeSelf();
}

struct Tally {
    int draws = 0;
    int eats = 0;
    int discards = 0;
    int lays = 0;
    int sends = 0;
};

// The player at its turn, by the buttons shown. The buttons stay while the server answers,
// so after each press it waits for the next state, or for the refusal.
class AutoPlayer {
public:
    explicit AutoPlayer(PhomController& table) : m_table(table) {}

    // True when it pressed something.
    bool act()
    {
        PhomController& t = m_table;
        if (!t.hand().idle())
            return false;
        if (t.statesEntered() == m_pressedIn.first && t.actionsRefused() == m_pressedIn.second)
            return false;
        if (!press())
            return false;
        m_pressedIn = {t.statesEntered(), t.actionsRefused()};
        return true;
    }

    Tally tally;
    std::vector<int> sent;

private:
    bool press()
    {
        PhomController& t = m_table;
        if (shown(t, B::Eat)) {
            ++tally.eats;
            t.stateBtnActions(QStringLiteral("eat"));
            return true;
        }
        if (shown(t, B::Take)) {
            ++tally.draws;
            m_laid = false;
            t.stateBtnActions(QStringLiteral("take"));
            return true;
        }
        if (shown(t, B::Remove)) {
            const int card = rules::simpleDiscard(t.hand().cards(), t.eatenShown());
            raiseOnly({card});
            ++tally.discards;
            t.stateBtnActions(QStringLiteral("remove"));
            return true;
        }
        if (shown(t, B::Drop)) {
            if (!m_laid) {
                m_laid = true;
                m_tried.clear();
                ++tally.lays;
                t.stateBtnActions(QStringLiteral("drop"));
                return true;
            }
            if (const int card = sendable(); card >= 0) {
                m_tried.insert(card);
                sent.push_back(card);
                raiseOnly({card});
                ++tally.sends;
                t.stateBtnActions(QStringLiteral("send"));
                return true;
            }
            // Nothing to send: done.
            t.stateBtnActions(QStringLiteral("drop"));
            return true;
        }
        return false;
    }

    void raiseOnly(const std::vector<int>& ids)
    {
        HandRow& hand = m_table.hand();
        hand.lowerAll();
        for (const int id : ids)
            if (HandCardCtrl* card = hand.ctrlAt(hand.indexOf(id)))
                hand.tap(*card);
    }

    // A hand card that fits one of the melds on another seat's line, not tried yet.
    int sendable() const
    {
        const std::vector<int> hand = m_table.hand().cards();
        if (hand.size() <= 1)
            return -1;
        for (int seat = 1; seat < PhomWidgets::kSeats; ++seat) {
            const auto layout = rules::bestLayout(m_table.melds(seat)->ids(), {});
            if (!layout)
                continue;
            for (const auto& meld : layout->melds)
                for (const int card : hand)
                    if (!m_tried.count(card) && rules::extends(meld, std::vector<int>{card}))
                        return card;
        }
        return -1;
    }

    PhomController& m_table;
    bool m_laid = false;
    std::set<int> m_tried;
    // The states entered and the refusals when it last pressed.
    std::pair<int, int> m_pressedIn{-1, -1};
};

PhomController* openFromTheTableList(PhomWorld& world, const std::shared_ptr<demo::DemoWorld>& demoWorld)
{
    if (!testsupport::pressFirstBetButton(world, demoWorld, {QStringLiteral("0"), QStringLiteral("PHỎM")}))
        return nullptr;
    return testsupport::waitForTable<PhomController>(
        world, QStringLiteral("Phom"), &PhomController::instance, [](PhomController& t) {
            return t.isPlaying() && t.hand().count() >= rules::kHandSize && t.hand().idle();
        });
}

// One match at seed `seed`, checked as it goes; what the player did.
Tally playMatch(quint32 seed)
{
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    PhomWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{seed, demo::Pace::Instant, 1, 3});
    PhomController* table = openFromTheTableList(world, demoWorld);
    EXPECT_NE(table, nullptr);
    if (!table)
        return {};
    EXPECT_TRUE(table->board().map().seated());
    EXPECT_EQ(table->board().playerCount(), 4);
    AutoPlayer player(*table);
    int steps = 0;
    EXPECT_TRUE(world.stepUntil(
        [&] {
            if (table->resultShown())
                return true;
            ++steps;
            player.act();
            return false;
        },
        30000))
        << "steps: " << steps;
    EXPECT_GT(player.tally.discards, 0);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();

    // The own result is what the ledger moved.
    const std::optional<qint64> balance = demoWorld->ledger().balanceOf("demo");
    EXPECT_TRUE(balance.has_value());
    if (!balance)
        return player.tally;
    const qint64 won = *balance - demo::kDemoOpeningChips;
    const table::SeatView& mine = table->widgets().seats[0];
    EXPECT_EQ(mine.money->text(), table::MatchResult::moneyText(won));
    EXPECT_FALSE(mine.grade->text().isEmpty());
    EXPECT_EQ(demoWorld->ledger().total(), demo::kDemoOpeningChips + 3 * 5000000);
    // A card the player sent left the hand for another seat's melds.
    Tally t = player.tally;
    t.sends = 0;
    for (const int card : player.sent) {
        bool landed = false;
        for (int seat = 1; seat < PhomWidgets::kSeats; ++seat)
            landed = landed || table->melds(seat)->holds(card);
        if (landed) {
            ++t.sends;
            EXPECT_EQ(table->hand().indexOf(card), -1);
        }
    }
    return t;
}

TEST(PhomDemo, WholeMatchesFromTheBetButtonToTheResultSettleAsTheLedgerSays)
{
    Tally total;
    for (const quint32 seed : {3u, 5u, 8u, 13u, 21u, 34u}) {
        const Tally t = playMatch(seed);
        total.draws += t.draws;
        total.eats += t.eats;
        total.discards += t.discards;
        total.lays += t.lays;
        total.sends += t.sends;
    }
    // Over these matches the player drew, ate, discarded, laid down and sent.
    EXPECT_GT(total.draws, 0);
    EXPECT_GT(total.eats, 0);
    EXPECT_GT(total.discards, 0);
    EXPECT_GT(total.lays, 0);
    EXPECT_GT(total.sends, 0);
}

// What the player types at the table comes back from the demo's table to the chat list and
// the player's seat; the bar's chat button is the table's one chat opener.
TEST(PhomDemoChat, TableChatShowsInTheListAndAtTheSeat)
{
    PhomWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Normal, 1, 1});
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, {QStringLiteral("0"), QStringLiteral("PHỎM")}));
    ASSERT_NE(testsupport::raiseChatShortcut(world), nullptr);
    PhomController* table = testsupport::waitForTable<PhomController>(world, QStringLiteral("Phom"), &PhomController::instance,
                                                 [](PhomController& t) { return t.board().map().seated(); });
    ASSERT_NE(table, nullptr);
    testsupport::expectTableChat(world, table->board());
}

} // namespace
} // namespace games::cards::phom::test
