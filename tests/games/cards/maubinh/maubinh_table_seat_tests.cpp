// The Mậu binh table's seats around a match: the sound of a player sitting down, a watcher's
// view of the arranging clock, and the result's coins, which fly only at a table opened from
// the table list.
#include "tests/games/cards/maubinh/maubinh_table_world.h"

#include "core/services/sound_manager.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "entry/effects/coin_effects.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/demo_seats.h"
#include "tests/support/node_checks.h"

#include <gtest/gtest.h>

namespace games::cards::maubinh::test {
namespace {

using testsupport::cards;
namespace frames = demo::frames;

const std::vector<int> kMine = cards("7S 7C 7D 7H KD 2C 5C 8C JC KC AS AC 4D");
// Me at slot 1 (seat 0); slot 3 at seat 2, slot 0 at seat 3.
const std::vector<Player> kPlayers{{0, "an"}, {1, MaubinhWorld::kMe}, {3, "ba"}};
constexpr int kMySlot = 1;

QString lastUiSound()
{
    return services::SoundManager::instance().sourceClip(services::SoundSource::UI);
}

TEST(MaubinhSeats, OnlyANewPlayerPlaysTheJoinSound)
{
    const struct {
        const char* what;
        int slot;
        const char* nick;
        const char* sound; // empty: none
    } cases[] = {
        {"a new player in slot 2", 2, "hai", "join_table"},
        {"slot 0 taken again by another player", 0, "moi", ""},
        {"slot 3's player sent again", 3, "ba", ""},
        {"slot 3 freed", 3, "", "door_close"},
    };
    MaubinhWorld world;
    MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers));
    ASSERT_NE(table, nullptr);
    for (const auto& c : cases) {
        services::SoundManager::instance().PlayUISound(QString());
        world.pushFrame(frames::slotChangedFrame(testsupport::seatedPlayer(c.slot, c.nick, 5000, false, 0)));
        EXPECT_EQ(lastUiSound(), QString::fromLatin1(c.sound)) << c.what;
    }
    EXPECT_EQ(table->board().playerAtSeat(3)->nick, QStringLiteral("moi"));
    EXPECT_EQ(table->board().playerAtSeat(1)->nick, QStringLiteral("hai"));
}

TEST(MaubinhSeats, CoinsFlyOnlyAtATableOpenedFromTheTableList)
{
    const struct {
        const char* what;
        const char* screenLeft;
        bool registered;
        bool coins;
    } cases[] = {
        {"opened from the table list", "TableList", false, true},
        {"opened from the lobby", "Lobby", false, false},
        {"back from another table", "MauBinh", false, false},
        {"leaving after the match", "TableList", true, false},
    };
    for (const auto& c : cases) {
        MaubinhWorld world;
        MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers), QString::fromLatin1(c.screenLeft));
        ASSERT_NE(table, nullptr) << c.what;
        world.pushStartMatch(kMySlot, kPlayers, kMine);
        world.run(3);
        if (c.registered)
            table->showNoti();
        ASSERT_EQ(table->regQuit(), c.registered) << c.what;
        world.pushFrame(frames::maubinhGameOverFrame({{kMySlot, 1, 1200}, {0, 4, -600}, {3, 3, -600}}, {}));
        world.run(1.2);
        const entry::CoinEffects* coins = entry::CoinEffects::instance();
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(!coins->flyingCoins().empty(), c.coins) << c.what;
    }
}

} // namespace
} // namespace games::cards::maubinh::test
