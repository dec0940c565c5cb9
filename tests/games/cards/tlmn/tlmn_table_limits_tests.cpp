// What a hostile or careless server can list at the Tiến lên table, at both controllers: a play
// or a laid-open hand of thousands of cards draws no more than a hand's 13, and the other seats'
// counts follow every play, also one made while their hands are still being dealt.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <functional>

namespace games::cards::tlmn::test {
namespace {

namespace wire = testsupport::wire;

QByteArray inMatch()
{
    return TlmnWorld::fullState(2, true, kFour, 0, 20, 0, TlmnWorld::kTurnState,
                                {{2, 1, -1, kHand}, {0, 0, 13}, {1, 0, 13}, {3, 0, 13}});
}

// A list of `n` entries: the ids 0..51 over and over, a few that are no card between.
QByteArray longList(int n)
{
    QByteArray out = wire::int16(n);
    for (int i = 0; i < n; ++i)
        out += wire::byte(i % 7 == 3 ? -5 : i % 52);
    return out;
}

// The first 13 real cards of longList, each once.
std::vector<int> firstThirteen()
{
    std::vector<int> ids;
    for (int i = 0; int(ids.size()) < 13; ++i)
        if (i % 7 != 3)
            ids.push_back(i % 52);
    return ids;
}

// What both controllers show the same way.
struct Controller {
    const char* name;
    TlmnWorld::SceneBuilder build;
    std::function<const TlmnWidgets&()> widgets;
    std::function<std::vector<int>()> lastPlay;
    std::function<int(int seat)> seatCount;
};

std::vector<Controller> controllers()
{
    return {
        {"classic", nullptr, []() -> const TlmnWidgets& { return TLMNControler::instance()->widgets(); },
         [] { return TLMNControler::instance()->middle().lastPlay(); },
         [](int seat) { return TLMNControler::instance()->seatCount(seat); }},
        {"board", &TlmnWorld::buildBoard, []() -> const TlmnWidgets& { return BoardManager::instance()->widgets().table; },
         [] { return BoardManager::instance()->middle().lastPlay(); },
         [](int seat) { return BoardManager::instance()->seatCount(seat); }},
    };
}

constexpr int kThousands = 30000;

TEST(TlmnLimits, APlayOfThousandsOfCardsLaysAHandsThirteenInTheMiddle)
{
    for (const Controller& c : controllers()) {
        SCOPED_TRACE(c.name);
        TlmnWorld world(c.build);
        ASSERT_TRUE(world.openTable(inMatch()));
        // Slot 0 sits at seat 2.
        world.pushFields("MOVE", longList(kThousands) + wire::byte(0) + wire::byte(0) + wire::byte(0) + wire::byte(0)
                                     + wire::byte(0));
        EXPECT_EQ(c.lastPlay(), firstThirteen());
        EXPECT_EQ(c.widgets().lastPlay->childCount(), 13);
        world.step(0.6);
        EXPECT_EQ(c.seatCount(2), 0);
    }
}

TEST(TlmnLimits, AHandOfThousandsOfCardsLaidOpenShowsThirteen)
{
    for (const Controller& c : controllers()) {
        for (const int slot : {0, 2}) {
            SCOPED_TRACE(std::string(c.name) + (slot == 2 ? " own seat" : " top seat"));
            TlmnWorld world(c.build);
            ASSERT_TRUE(world.openTable(inMatch()));
            world.pushFields("SHOW_PLAYER_CARD", wire::byte(slot) + longList(kThousands));
            world.step(0.6);
            const engine::Node* place = c.widgets().opens[slot == 2 ? 0 : 2];
            EXPECT_LE(place->childCount(), 13);
            EXPECT_GT(place->childCount(), 0);
        }
    }
}

TEST(TlmnLimits, AFullStateWithThousandsOfCardsInTheMiddleLaysThirteen)
{
    std::vector<int> many;
    for (int i = 0; i < kThousands; ++i)
        many.push_back(i % 52);
    for (const Controller& c : controllers()) {
        SCOPED_TRACE(c.name);
        TlmnWorld world(c.build);
        ASSERT_TRUE(world.openTable(TlmnWorld::fullState(2, true, kFour, 0, 20, 0, TlmnWorld::kTurnState,
                                                         {{2, 1, -1, kHand}, {-1, 1, -1, many}})));
        EXPECT_EQ(c.lastPlay().size(), 13u);
    }
}

TEST(TlmnLimits, APlayMadeWhileTheHandsAreDealtCountsOffAtBothControllers)
{
    for (const Controller& c : controllers()) {
        SCOPED_TRACE(c.name);
        TlmnWorld world(c.build);
        ASSERT_TRUE(world.openTable(TlmnWorld::fullState(2, false, kFour, -1, 0, 0, 0, {})));
        world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, kHand}, {0, 0, 13}, {1, 0, 13}, {3, 0, 13}}));
        world.step(0.3);
        // Slot 3 (seat 1) leads at once with one card, slot 0 (seat 2) answers with a pair.
        world.pushFields("MOVE", TlmnWorld::move({6}, 3));
        world.pushFields("MOVE", TlmnWorld::move({20, 33}, 0));
        EXPECT_EQ(c.seatCount(1), 12);
        EXPECT_EQ(c.seatCount(2), 11);
        world.step(3);
        EXPECT_EQ(c.seatCount(1), 12) << "the deal's end keeps the play";
        EXPECT_EQ(c.seatCount(2), 11);
        EXPECT_EQ(c.seatCount(3), 13);
        EXPECT_EQ(c.widgets().counts[1]->text(), QStringLiteral("12"));
        EXPECT_EQ(c.widgets().counts[2]->text(), QStringLiteral("11"));
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_TRUE(c.widgets().backs[std::size_t(seat)]->activeSelf()) << seat;
    }
}

} // namespace
} // namespace games::cards::tlmn::test
