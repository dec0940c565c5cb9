/*
 * Checks the rows and tabs of the lobby's top slide. Without a connection the rows are built-in
 * placeholders that grow with time; with one, a scripted reply built by potList supplies them. In
 * the server tests the reply is registered and the player logged in before a tab is chosen, since
 * choosing it sends the request. They then wait for rows, or for a round trip where no row may
 * come. The last tests press rows and watch which scene or window opens.
 */
#include "core/protocol/command_table.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "tests/lobby/road/slides_world.h"
#include "tests/support/log_catcher.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace lobby::test {
namespace {

// One game of a pot reply: its code and its pairs of bet level and pot value. A level may be left
// out, which some tests use on purpose.
struct Game {
    const char* code;
    std::vector<std::pair<qint32, qint32>> pairs;
};

// Builds the reply body: a byte with the number of games, then for each game its code, a byte with
// the number of pairs, and level and value as two integers. A single "mask" with {100, 1} becomes
// 1, "mask", 1, 100, 1. Both counts go out as one byte, so the lists must stay short.
QByteArray potList(const std::vector<Game>& games)
{
    // Without its header the packet is the fields alone.
    protocol::OutPacket packet(QStringLiteral("PONG"));
    packet.WriteByte(int(games.size()));
    for (const Game& g : games) {
        packet.WriteString(QString::fromLatin1(g.code));
        packet.WriteByte(int(g.pairs.size()));
        for (const auto& [level, value] : g.pairs) {
            packet.WriteInt(level);
            packet.WriteInt(value);
        }
    }
    return packet.ToBytes();
}

// The count-ups wait the shortest time they may.
class ShortestWait : public platform::RandomSource {
public:
    // The upper bound is ignored, which makes each wait equal to its minimum and the times in the
    // tests exact.
    int integer(int min, int) override { return min; }
    double real(double min, double) override { return min; }
};

quint16 potAllCode()
{
    return quint16(protocol::CommandTable::GetInstance().CodeOf(QStringLiteral("MINIGAME.GET_POT_ALL")));
}

TEST(LobbySlidesTop, PlaceholderTab500HasThreeRowsGrowingBy50)
{
    SlidesWorld world;
    // The random source is replaced before the tab is chosen, so that the waits of the rows it
    // builds are drawn from it.
    platform::services().setRandom(std::make_unique<ShortestWait>());
    world.slide().ChangeTopSlide(1);
    EXPECT_EQ(world.rows(), (QStringList{QStringLiteral("Siêu Anh Hùng 5,578,442"), QStringLiteral("Season 4,755,536"),
                                         QStringLiteral("MASK 4,149,930")}));
    // The first growth at 1 s counts up from 1.5 s to 2 s; the second starts counting at 2.5 s.
    world.road().step(1.4);
    EXPECT_EQ(world.rows().front(), QStringLiteral("Siêu Anh Hùng 5,578,442"));
    // This brings the clock to 2.3 s, after the first count-up has ended at 2 s and before the
    // second starts at 2.5 s. The rows therefore show exactly one growth: 5,578,442 + 50 =
    // 5,578,492.
    world.road().step(0.9);
    EXPECT_EQ(world.rows(), (QStringList{QStringLiteral("Siêu Anh Hùng 5,578,492"), QStringLiteral("Season 4,755,586"),
                                         QStringLiteral("MASK 4,149,980")}));
}

TEST(LobbySlidesTop, PlaceholderTab100StartsWithMinipoker)
{
    SlidesWorld world;
    world.slide().ChangeTopSlide(0);
    const QStringList rows = world.rows();
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.front(), QStringLiteral("Minipoker 987,358"));
    EXPECT_EQ(rows.back(), QStringLiteral("Siêu Anh Hùng 535,051"));
}

TEST(LobbySlidesTop, TabsAdvanceEveryTenSecondsAndAHandChoiceRestartsTheWait)
{
    SlidesWorld world;
    world.slide().ChangeTopSlide(3);
    // The checks sit 0.2 s either side of the ten seconds: at 9.8 s the tab still stands, at 10.2
    // s it has moved on, from the last tab round to the first.
    world.road().step(9.8);
    EXPECT_EQ(world.slide().topSlideIndex(), 3);
    world.road().step(0.4);
    EXPECT_EQ(world.slide().topSlideIndex(), 0);
    EXPECT_EQ(world.rows().size(), 7);
    // The clock now reads 20.2 s, just past the second advance at 20 s.
    world.road().step(10.0);
    EXPECT_EQ(world.slide().topSlideIndex(), 1);
    EXPECT_EQ(world.rows().size(), 3);

    // 8 s after that advance the player picks a tab: the next advance is 10 s after the pick.
    world.road().step(8.0);
    // The pick falls at 28.2 s. Had the old wait gone on, the tab would change at 30 s; with a
    // fresh wait it still stands at 38.0 s and changes before 38.4 s.
    world.slide().ChangeTopSlide(3);
    world.road().step(9.8);
    EXPECT_EQ(world.slide().topSlideIndex(), 3);
    world.road().step(0.4);
    EXPECT_EQ(world.slide().topSlideIndex(), 0);
}

// The chosen tab's button is off, so it cannot be pressed again, and its first child serves as the
// mark. The loop checks the other three tabs too, so a mark left on a former tab would show.
TEST(LobbySlidesTop, ChosenTabIsMarkedAndNotInteractive)
{
    SlidesWorld world;
    world.slide().ChangeTopSlide(2);
    for (int tab = 0; tab < 4; ++tab) {
        engine::Node* node = world.parts().tabs[std::size_t(tab)];
        EXPECT_EQ(node->getComponent<engine::Button>()->interactable(), tab != 2) << tab;
        EXPECT_EQ(node->child(0)->activeSelf(), tab == 2) << tab;
    }
}

// The waits for the server's rows below hold the clock: the tabs advance every 10 s of it, and
// a slow reply must not meet another tab.
TEST(LobbySlidesTop, ServerRowsRankedWithTheMissingLevelShowingThree)
{
    SlidesWorld world;
    ASSERT_TRUE(world.road().connect());
    // Six games come without level 10000, the one this page shows, and so get the value 3. Only
    // "mask" carries it, with 5,000,000, and must rise to the top although it is added after the
    // six.
    std::vector<Game> games;
    for (const char* code : {"sieuanhhung", "season", "3consau", "antman", "heovang", "minipoker"})
        games.push_back({code, {{100, 7000}, {1000, 9000}}});
    games.push_back({"mask", {{100, 1}, {10000, 5000000}}});
    // An unknown game gets no shown row; one at exactly 1 gets none at all.
    games.push_back({"unknown", {{10000, 8000000}}});
    world.road().server().on(potAllCode(), testsupport::replySuccess(potList(games)));
    services::AppState::instance().isLoggedIn = true;

    world.slide().OpenTopSlide();
    // Seven rows are expected from eight games in the reply, as the unknown one is left out in
    // spite of its larger pot.
    ASSERT_TRUE(world.road().waitUntil([&] { return world.rows().size() == 7; }));
    const QStringList rows = world.rows();
    EXPECT_EQ(rows.front(), QStringLiteral("MASK 5,000,000"));
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].endsWith(QStringLiteral(" 3"))) << rows[i].toStdString();
    EXPECT_FALSE(world.parts().eventsPage->activeSelf());
    EXPECT_TRUE(world.parts().topPotsPage->activeSelf());
}

TEST(LobbySlidesTop, PotOfOneShowsNoRow)
{
    SlidesWorld world;
    ASSERT_TRUE(world.road().connect());
    // The second game is there to give the wait something to see: with "mask" alone, no row would
    // ever appear and an unanswered request would look the same. The values 1 and 2 mark the two
    // sides of the limit.
    world.road().server().on(potAllCode(), testsupport::replySuccess(potList({{"mask", {{100, 1}}},
                                                                               {"season", {{100, 2}}}})));
    services::AppState::instance().isLoggedIn = true;
    world.slide().ChangeTopSlide(0);
    ASSERT_TRUE(world.road().waitUntil([&] { return !world.rows().isEmpty(); }));
    EXPECT_EQ(world.rows(), QStringList{QStringLiteral("Season 2")});
}

TEST(LobbySlidesTop, ShortReplyBuildsNoRow)
{
    SlidesWorld world;
    ASSERT_TRUE(world.road().connect());
    QByteArray reply = potList({{"season", {{100, 4000}}}, {"mask", {{100, 9000}}}});
    // Cutting three bytes damages only the last value, that of "mask"; the fields of "season" stay
    // whole. No row may appear even so, which shows that a reply is used entirely or not at all.
    reply.chop(3);
    world.road().server().on(potAllCode(), testsupport::replySuccess(reply));
    services::AppState::instance().isLoggedIn = true;
    world.slide().ChangeTopSlide(0);
    // Behind the request: once it is back, the reply has been read.
    ASSERT_TRUE(world.road().roundTrip());
    // The request did go out, so the empty list is due to the damaged reply and not to a request
    // that was never made.
    EXPECT_EQ(world.road().received({QStringLiteral("MINIGAME.GET_POT_ALL")}).size(), 1);
    EXPECT_TRUE(world.rows().isEmpty());
}

// Two tab changes before the server answers: one request answers both, and only the tab
// shown gets rows.
TEST(LobbySlidesTop, AReplyForATabNoLongerShownIsDropped)
{
    SlidesWorld world;
    ASSERT_TRUE(world.road().connect());
    std::vector<Game> games;
    // The two levels carry different values so that a row tells which tab it was built for: 7,000
    // for tab 0 and 9,000 for tab 3.
    for (const char* code : {"sieuanhhung", "mask", "season", "3consau", "antman", "heovang", "minipoker"})
        games.push_back({code, {{100, 7000}, {10000, 9000}}});
    world.road().server().on(potAllCode(), testsupport::replySuccess(potList(games)));
    services::AppState::instance().isLoggedIn = true;
    world.slide().ChangeTopSlide(0);
    world.slide().ChangeTopSlide(3);
    ASSERT_TRUE(world.road().waitUntil([&] { return !world.rows().isEmpty(); }));
    // Rows are already shown here; the extra round trip gives a late second reply time to arrive,
    // which could otherwise add rows unnoticed after the count.
    ASSERT_TRUE(world.road().roundTrip());
    const QStringList rows = world.rows();
    EXPECT_EQ(rows.size(), 7) << rows.join(u'|').toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(row.endsWith(QStringLiteral(" 9,000"))) << row.toStdString();
}

// A negative game count is refused as it is read, never used as a size.
TEST(LobbySlidesTop, ANegativeGameCountBuildsNoRowAndIsLogged)
{
    // Declared before the world, so it is catching from the world's first line and is still there
    // when the world is destroyed.
    testsupport::LogCatcher log;
    SlidesWorld world;
    ASSERT_TRUE(world.road().connect());
    protocol::OutPacket fields(QStringLiteral("PONG"));
    fields.WriteByte(-1);
    world.road().server().on(potAllCode(), testsupport::replySuccess(fields.ToBytes()));
    services::AppState::instance().isLoggedIn = true;
    world.slide().ChangeTopSlide(3);
    ASSERT_TRUE(world.road().roundTrip());
    EXPECT_TRUE(world.rows().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("negative game count"))) << log.text();
    // The count has to be refused by its own check. The general failure message would mean the
    // reader had run on with the bad number and broken later.
    EXPECT_FALSE(log.contains(QStringLiteral("reader failed"))) << log.text();
}

TEST(LobbySlidesTop, SeasonRowLoadsTheFishScene)
{
    SlidesWorld world;
    ASSERT_TRUE(world.road().connect());
    bool fishLoaded = false;
    // The scene is registered with a builder that only sets a flag, so the test needs no real fish
    // scene.
    world.road().engine().scenes().registerScene(QStringLiteral("Fish"),
                                                 [&fishLoaded](engine::Node&) { fishLoaded = true; });
    world.road().server().on(potAllCode(), testsupport::replySuccess(potList({{"season", {{10000, 4000}}}})));
    services::AppState::instance().isLoggedIn = true;
    world.slide().ChangeTopSlide(3);
    ASSERT_TRUE(world.road().waitUntil([&] { return world.rows().size() == 1; }));
    // The template lives among the rows as one of their children, so it is skipped, as are hidden
    // children; what remains is the single row the wait above saw.
    for (const auto& child : world.parts().rows->children())
        if (child.get() != world.parts().rowTemplate && child->activeSelf())
            child->getComponent<engine::Button>()->invoke();
    world.road().step(0.1);
    EXPECT_TRUE(fishLoaded);
}

// The rows of the games played in a window of the shell open that window, the player logged
// in first; each row's game is found by its code, whatever its place in the list.
TEST(LobbySlidesTop, WindowGameRowsOpenTheirGamesWindow)
{
    SlidesWorld world;
    ASSERT_TRUE(world.road().connect());
    struct Case {
        const char* code;
        const char* title;
        int slot;
    };
    const Case cases[] = {{"minipoker", "Minipoker", 33}, {"3consau", "Ba con sâu", 36},
                          {"antman", "ANT MAN", 38}, {"heovang", "Heo vàng", 39}};
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    std::vector<Game> games;
    std::vector<engine::Node*> windows;
    for (const Case& c : cases) {
        games.push_back({c.code, {{10000, 4000}}});
        engine::Node* window = world.road().engine().root().createChild(QString::fromLatin1(c.code));
        // Each window starts hidden and is entered in the shell's list under its game's slot, so
        // it can become active only through that slot.
        window->setActive(false);
        shell->loadingGojList.set(c.slot, window);
        windows.push_back(window);
    }
    world.road().server().on(potAllCode(), testsupport::replySuccess(potList(games)));
    services::AppState::instance().isLoggedIn = true;
    world.slide().ChangeTopSlide(3);
    ASSERT_TRUE(world.road().waitUntil([&] { return world.rows().size() == qsizetype(std::size(cases)); }));
    // Finds a shown row by its title text instead of its position: all four pots are 4,000, so
    // their order says nothing. Gives null when no row matches, which the caller must check.
    const auto rowOf = [&](const char* title) -> engine::Button* {
        for (const auto& child : world.parts().rows->children()) {
            auto* text = child->findChild(u"Title") ? child->findChild(u"Title")->getComponent<engine::Text>() : nullptr;
            if (child.get() != world.parts().rowTemplate && child->activeSelf() && text
                && text->text() == QString::fromUtf8(title))
                return child->getComponent<engine::Button>();
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].code);
        engine::Button* row = rowOf(cases[i].title);
        ASSERT_NE(row, nullptr);
        // Each row is pressed twice, first logged out, when its window must stay shut, then logged
        // in, when the same row must open it.
        services::AppState::instance().isLoggedIn = false;
        row->invoke();
        world.road().step(0.1);
        EXPECT_FALSE(windows[i]->activeSelf()) << "not before login";
        EXPECT_TRUE(world.loginFormShown());
        services::AppState::instance().isLoggedIn = true;
        row->invoke();
        world.road().step(0.1);
        EXPECT_TRUE(windows[i]->activeSelf());
        // Looking at every other window catches a row that opens its neighbour's slot.
        for (std::size_t other = 0; other < windows.size(); ++other) {
            if (other != i) {
                EXPECT_FALSE(windows[other]->activeSelf()) << cases[other].code;
            }
        }
        // Closed again, or the next game's check of the other windows would find this one still
        // open.
        windows[i]->setActive(false);
    }
}

} // namespace
} // namespace lobby::test
