/*
 * Checks how server pushes reach the app state, the lobby's pot panel and a game table while
 * scenes come and go. The fixture connects to a scripted server, loads the lobby and subscribes
 * one listener to three app state events. The tests push frames, step the world until the
 * listener's fields or the panel show the effect, then compare. The lobby registers its handlers
 * while it is being built and only if a connection exists, so connecting has to come before
 * loading.
 */
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "lobby/pots/panel.h"
#include "tests/lobby/road/road_world.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using services::AppState;

// Writes a list of one game with one pot: mask at bet level 1000, which the panel keeps in slot 6.
// The order of the writes is the wire order: ignored byte, game count, code, pot count, level,
// value.
void writePots(protocol::OutPacket& p, std::int32_t value)
{
    p.WriteByte(9); // read first, means nothing
    p.WriteByte(1);
    p.WriteString(QStringLiteral("mask"));
    p.WriteByte(1);
    p.WriteInt(1000);
    p.WriteInt(value);
}

class RoadHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect()) << world.server().errorString().toStdString();
        world.loadScene(QStringLiteral("Lobby"));
        ASSERT_EQ(RoadWorld::registrations(), 1);
        AppState::instance().balanceChanged.subscribe(&listener, [this](const QString& name) { names << name; });
        AppState::instance().slotPotChanged.subscribe(&listener, [this] { ++potRaises; });
        AppState::instance().slotNotice.subscribe(&listener, [this](const QString& code, std::int32_t value) {
            // Each notice overwrites both fields, so a later one with another code would turn
            // seenMarker back to false.
            seenMarker = code == u"marker";
            markerValue = value;
        });
    }

    RoadWorld world;
    engine::Node listener;
    QStringList names;
    int potRaises = 0;
    bool seenMarker = false;
    std::int32_t markerValue = 0;
};

TEST_F(RoadHandlers, ReturningFromAGameRegistersTheLastingHandlersOnceMore)
{
    world.loadScene(QStringLiteral("TLMN"));
    world.loadScene(QStringLiteral("Lobby"));
    // One registration comes from the set-up and one from this return; the table scene in between
    // adds none.
    EXPECT_EQ(RoadWorld::registrations(), 2);
    ASSERT_NE(PotsPanel::live(), nullptr);

    // One push: each balance told once, not once per registration.
    ASSERT_TRUE(world.push("BALANCE_CHANGED",
                           [](protocol::OutPacket& p) {
                               // Slot -1 means the player's own balances. Five billion does not
                               // fit in 32 bits, so a narrowed read would show in chipBalance.
                               p.WriteByte(-1);
                               p.WriteLong(5000000000LL);
                               p.WriteLong(77);
                           },
                           [&] { return names.size() >= 2; }));
    // The wait ends at the second name; these extra frames give a duplicate from the older
    // registration time to show up.
    world.step(0.1);
    EXPECT_EQ(names, (QStringList{"chip", "man"}));
    EXPECT_EQ(AppState::instance().chipBalance, 5000000000LL);
    EXPECT_EQ(AppState::instance().manBalance, 77);

    // The pot handler reaches the new lobby, and only once.
    ASSERT_TRUE(world.push("MINIGAME.POT_CHANGED", [](protocol::OutPacket& p) { writePots(p, 7); },
                           [&] { return potRaises >= 1; }));
    world.step(0.1);
    EXPECT_EQ(potRaises, 1);
    // The new lobby's text counts up to it, shown with the two-digit minimum.
    PotsPanel* panel = PotsPanel::live();
    ASSERT_TRUE(world.stepUntil([&] { return panel->potValue(6) == 7; }, 8000));
    EXPECT_EQ(panel->lobbyPotText(6)->text(), QStringLiteral("07"));
    // A lower value is written at once.
    ASSERT_TRUE(world.push("MINIGAME.POT_CHANGED", [](protocol::OutPacket& p) { writePots(p, 3); },
                           [&] { return potRaises >= 2; }));
    // The push returns once the second raise is seen, so the text must already be there without
    // any counting.
    EXPECT_EQ(panel->lobbyPotText(6)->text(), QStringLiteral("03"));
    EXPECT_EQ(potRaises, 2);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join(u'\n').toStdString();
}

TEST_F(RoadHandlers, APotPushAfterTheLobbyIsGoneUpdatesTheAppStateAlone)
{
    // Loading the table scene takes the lobby and its panel down, but the handlers registered
    // there go on working.
    world.loadScene(QStringLiteral("TLMN"));
    ASSERT_EQ(PotsPanel::live(), nullptr);
    ASSERT_TRUE(world.push("MINIGAME.POT_CHANGED", [](protocol::OutPacket& p) { writePots(p, 1234567); },
                           [&] { return potRaises >= 1; }));
    ASSERT_TRUE(AppState::instance().slotPotPacket.has_value());
    // The stored reader starts at the byte after the first one: the game count.
    protocol::InPacket stored = *AppState::instance().slotPotPacket;
    EXPECT_EQ(stored.ReadByte(), 1);
    EXPECT_EQ(stored.ReadString(), QStringLiteral("mask"));
}

TEST_F(RoadHandlers, APotPushInTheLobbyCountsARiseUp)
{
    ASSERT_TRUE(world.push("MINIGAME.POT_CHANGED", [](protocol::OutPacket& p) { writePots(p, 1234567); },
                           [&] { return potRaises >= 1; }));
    PotsPanel* panel = PotsPanel::live();
    ASSERT_NE(panel, nullptr);
    // A random wait of up to 3 s, then half a second of counting.
    ASSERT_TRUE(world.stepUntil([&] { return panel->potValue(6) == 1234567; }, 8000));
    EXPECT_EQ(panel->lobbyPotText(6)->text(), QStringLiteral("1,234,567"));
    // The count's swell does not outlive it: the text is back at its size and stays there.
    EXPECT_DOUBLE_EQ(panel->lobbyPotText(6)->node()->scale().x(), 1.0);
    world.step(1.0);
    EXPECT_DOUBLE_EQ(panel->lobbyPotText(6)->node()->scale().x(), 1.0);
}

TEST_F(RoadHandlers, BalanceChangedReachesTheLiveTableThroughTheRegistry)
{
    struct Case {
        const char* gameKey;
        int slot;
        bool tableCalled;
        bool ownBalances;
    };
    // RecordingTable registers under key 1, so the first two pushes reach it, while Slot finds no
    // table. Only slot -1 touches chipBalance: the first case ends at 900, the others stay at 0.
    const Case cases[] = {
        {"1", -1, true, true},
        {"1", 2, true, false},
        {"Slot", 2, false, false},
    };
    world.loadScene(QStringLiteral("TLMN"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameKey) + " " + std::to_string(c.slot));
        AppState::instance().currentGameKey = QString::fromLatin1(c.gameKey);
        RecordingTable::received().clear();
        names.clear();
        // Cleared for each case, or the 900 of the first would still stand when the second expects
        // 0.
        AppState::instance().chipBalance = 0;
        // A second push with a marker to know the first was handled.
        ASSERT_TRUE(world.push("BALANCE_CHANGED",
                               [&](protocol::OutPacket& p) {
                                   p.WriteByte(c.slot);
                                   p.WriteLong(900);
                                   p.WriteLong(30);
                               },
                               [] { return true; }));
        // The last case expects no change at all, so the balance push has nothing to wait for and
        // takes a predicate that is true at once. This push follows it on the same connection and
        // ends the wait instead.
        ASSERT_TRUE(world.push("GAME.EXIT",
                               [](protocol::OutPacket& p) {
                                   p.WriteByte(0);
                                   p.WriteLong(0x100000005LL);
                                   p.WriteString(QStringLiteral("marker"));
                               },
                               [&] { return seenMarker; }));
        // A true value left over would end the next case's wait before its pushes were handled.
        seenMarker = false;
        if (c.tableCalled)
            EXPECT_EQ(RecordingTable::received(),
                      (std::vector<RecordingTable::Balance>{{std::int32_t(c.slot), 900, 30}}));
        else
            EXPECT_TRUE(RecordingTable::received().empty());
        EXPECT_EQ(AppState::instance().chipBalance, c.ownBalances ? 900 : 0);
    }
    // The long 0x100000005 arrives as its low 32 bits, which are 5.
    EXPECT_EQ(markerValue, 5);
}

} // namespace
} // namespace lobby::test
