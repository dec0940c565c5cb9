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

// As the own hand it only has to be a valid deal. The watcher's test also sends it as the hand
// shown by slot 0.
const std::vector<int> kMine = cards("7S 7C 7D 7H KD 2C 5C 8C JC KC AS AC 4D");
// Me at slot 1 (seat 0); slot 3 at seat 2, slot 0 at seat 3.
const std::vector<Player> kPlayers{{0, "an"}, {1, MaubinhWorld::kMe}, {3, "ba"}};
// Seats count on from the own slot: slot 2 comes to seat 1, slot 3 to seat 2 and slot 0 to seat 3.
// Slot 2 starts free, which leaves seat 1 empty.
constexpr int kMySlot = 1;
// Without the own player: a watcher sees slot n at seat n.
const std::vector<Player> kOthers{{0, "an"}, {1, "chi"}, {3, "ba"}};

// Reads the clip held by the UI sound source, which tells what was last asked for there and not
// when. A test that expects silence has to empty it first.
QString lastUiSound()
{
    return services::SoundManager::instance().sourceClip(services::SoundSource::UI);
}

// A seat without a ring counts as not showing one, so a missing widget fails an expectation
// instead of crashing the test.
bool ringShown(const MauBinhController& table, int seat)
{
    const engine::Image* ring = table.widgets().seats[std::size_t(seat)].ring.get();
    return ring && ring->node()->activeSelf();
}

// The cases run in order on one table and build on each other. Slot 2 is free until "hai" takes
// it, slot 0 goes from "an" to "moi" with no free moment between, and slot 3 is sent unchanged
// before it is freed with an empty nick.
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
        // Playing an empty name clears the source. Without this the silent second case would still
        // read "join_table" from the first one.
        services::SoundManager::instance().PlayUISound(QString());
        world.pushFrame(frames::slotChangedFrame(testsupport::seatedPlayer(c.slot, c.nick, 5000, false, 0)));
        EXPECT_EQ(lastUiSound(), QString::fromLatin1(c.sound)) << c.what;
    }
    // The silent change still has to reach the board: slot 0 is at seat 3 and now holds "moi", and
    // slot 2 is at seat 1 with "hai".
    EXPECT_EQ(table->board().playerAtSeat(3)->nick, QStringLiteral("moi"));
    EXPECT_EQ(table->board().playerAtSeat(1)->nick, QStringLiteral("hai"));
}

// Both ways into the same view: a match that starts under the watcher's eyes, and one joined 15
// seconds into its 60. Each gets its own world, since the watcher's way in is what differs.
TEST(MaubinhSeats, AWatcherSeesTheArrangingClockOfEverySeatDealtIn)
{
    const struct {
        const char* what;
        bool playing; // a match running when the watcher came
        int gone;
    } cases[] = {{"from the start of the match", false, 0}, {"from a snapshot of a running match", true, 15}};
    for (const auto& c : cases) {
        MaubinhWorld world;
        frames::TableSnapshot s = MaubinhWorld::snapshot(-1, kOthers);
        s.playing = c.playing;
        s.turnSlot = -1;
        s.turnLength = 60;
        s.turnGone = c.gone;
        // Only a running match has a board in its snapshot. The watcher's own hand in it is empty,
        // as slot -1 was dealt nothing.
        if (c.playing)
            s.board = MaubinhWorld::board(-1, kOthers, {});
        MauBinhController* table = world.open(s);
        ASSERT_NE(table, nullptr) << c.what;
        if (!c.playing)
            world.pushStartMatch(-1, kOthers, {});
        world.run(0.1);
        // With 15 of 60 seconds gone the clock stands near 45 and the rings near 45 / 60 = 0.75.
        // The tolerance takes up the tenth of a second just run.
        EXPECT_NEAR(table->clockLeft(), 60.0 - c.gone, 0.5) << c.what;
        for (int seat : {1, 3}) {
            EXPECT_TRUE(ringShown(*table, seat)) << c.what << " seat " << seat;
            EXPECT_NEAR(table->widgets().seats[std::size_t(seat)].ring->fillAmount(), (60.0 - c.gone) / 60, 0.01)
                << c.what << " seat " << seat;
        }
        // Seat 0 is the own seat's place: a watcher has no bands there to arrange.
        EXPECT_FALSE(ringShown(*table, 0)) << c.what;
        EXPECT_FALSE(ringShown(*table, 2)) << c.what << ": nobody sits there";
        // Nothing to send; the hands shown close nothing the watcher has.
        world.run(50);
        EXPECT_TRUE(world.sentFields("SUBMIT").empty()) << c.what;
        // Slot 0 is at seat 0 for a watcher, the seat that is the own one for a player. Its hand
        // must not be taken for the own hand, which would bring up the done picture or the
        // buttons.
        world.pushFrame(frames::maubinhShownFrame({0, kMine, {}, 0}));
        EXPECT_FALSE(testsupport::shown(table->widgets().doneImage)) << c.what;
        for (engine::Node* button : table->widgets().buttons)
            EXPECT_FALSE(testsupport::shown(button)) << c.what;
    }
}

// Two things must hold together: the screen left was the table list and the player has not
// registered to leave. Each of the last three rows breaks one of them.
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
        // Registering comes after the deal and before the result, as the result looks at the state
        // it finds on arrival. One call switches it on; a second would take it back.
        if (c.registered)
            table->showNoti();
        ASSERT_EQ(table->regQuit(), c.registered) << c.what;
        world.pushFrame(frames::maubinhGameOverFrame({{kMySlot, 1, 1200}, {0, 4, -600}, {3, 3, -600}}, {}));
        // Long enough for the coins to have set off and short enough that they are still in the
        // air. Much later an empty list would no longer tell the cases apart.
        world.run(1.2);
        const entry::CoinEffects* coins = entry::CoinEffects::instance();
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(!coins->flyingCoins().empty(), c.coins) << c.what;
    }
}

} // namespace
} // namespace games::cards::maubinh::test
