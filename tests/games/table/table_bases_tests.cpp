/*
 * Checks how PlayerManager turns a player's data into what a seat shows: an avatar reference, a
 * balance text and a name. The first two are static functions of plain values and need no engine.
 * The name goes through setInfo() into a Text component, so that test builds a small node tree.
 */
#include "games/table/player_holder.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(RoadPlayerManager, AvatarsUseTheUnsignedLow32BitsOfThePlayerId)
{
    struct Case {
        std::int64_t id;
        const char* reference;
    };
    // -1 has all low 32 bits set, which is 4294967295 unsigned. 0x100000005 loses bit 32 and
    // leaves 5, and the smallest int64 has just bit 63 set, so 0 remains.
    const Case cases[] = {
        {0, "fake0"},
        {42, "fake42"},
        {-1, "fake4294967295"},
        {0x80000000LL, "fake2147483648"},
        {0x100000005LL, "fake5"},
        {std::numeric_limits<std::int64_t>::min(), "fake0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerManager::avatarReference(c.id), QString::fromLatin1(c.reference)) << c.id;
}

TEST(RoadPlayerManager, OwnSeatShowsSeparatorsOthersTheShortForm)
{
    SeatPlayer player;
    player.balance = 1234567;
    player.seatIndex = 0;
    EXPECT_EQ(PlayerManager::balanceText(player), QStringLiteral("1,234,567"));
    player.seatIndex = 2;
    // The short form drops the rest of the million: 1,234,567 becomes 1M, without decimals.
    EXPECT_EQ(PlayerManager::balanceText(player), QStringLiteral("1M"));
}

} // namespace
} // namespace games

namespace games {
namespace {

TEST(RoadPlayerManager, ANameIsShownAsWrittenInARichText)
{
    engine::Engine engine;
    engine::Node* seat = engine.root().createChild(QStringLiteral("Seat"));
    auto* manager = seat->addComponent<PlayerManager>();
    auto* name = seat->createChild(QStringLiteral("Name"))->addComponent<engine::Text>();
    SeatPlayer player;
    player.name = QStringLiteral("<b>x</b>");
    // Widgets a seat lacks are passed as null, and setInfo() has to skip them.
    manager->setInfo(player, nullptr, nullptr, nullptr, name, nullptr, false);
    EXPECT_EQ(name->text(), engine::escapeMarkup(QStringLiteral("<b>x</b>")));
}

} // namespace
} // namespace games
