// The fuzz world's table areas against the catalog: every table game whose scene builds a
// table controller has an area for each of its controllers, each area opens its table seated
// in a running match from its samples, and every frame the table listens to has a sample.
#include "engine/node.h"
#include "entry/game_catalog.h"
#include "fuzz/world/reader_world.h"
#include "fuzz/world/table_areas.h"
#include "fuzz/world/table_samples.h"
#include "core/services/app_state.h"
#include "games/boards/common/chess_table.h"
#include "games/table/table_controller.h"
#include "tests/support/log_catcher.h"

#include <gtest/gtest.h>

#include <string_view>

#include <QSet>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace fuzzworld {
namespace {

using games::table::TableController;

// The live table as these tests see it: a card table's controller, or the chess table.
struct LiveTable {
    QString controller;
    QString gameKey;
    bool playing = false;
    int mySlot = -1;
    int players = 0;
    QStringList commands;
};

// Looks for a card table first and for the chess table second; nullopt means neither is live. The
// result holds values as they stood at the call, so a test that pushes a frame has to call this
// again to see the new state.
std::optional<LiveTable> liveTable()
{
    if (const TableController* t = TableController::live())
        return LiveTable{t->setup().controller, t->setup().gameKey, t->isPlaying(), t->board().mySlot(),
                         t->board().playerCount(), t->handlers().commands()};
    if (games::boards::ChessTable* c = games::boards::ChessTable::instance()) {
        // Each taken flag counts as 0 or 1, so the sum over the two chess seats runs from 0 to 2.
        const int players = int(c->seats().at(0).taken) + int(c->seats().at(1).taken);
        // The controller's name is a literal on this branch, and the first test compares it with
        // the area's own, so the two spellings must stay the same. The game key comes from the app
        // state, which has to hold the game of the open table.
        return LiveTable{QStringLiteral("ChessTableControll"), services::AppState::instance().currentGameKey,
                         c->matchRunning(), c->seats().mySlot(), players, c->handlers().commands()};
    }
    return std::nullopt;
}

// All tests of the suite share one world, built before the first and dropped after the last. A
// table left open would carry over into the next test, so each test that opens tables closes the
// last one when it ends.
class TableAreasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_world = std::make_unique<ReaderWorld>(); }
    static void TearDownTestSuite() { s_world.reset(); }

    static ReaderWorld& world() { return *s_world; }

    // The controller the row's scene carries as it is, or null for a placeholder table.
    static QString builtController(const entry::GameRow& row)
    {
        // A table still open from earlier would answer the live() call below in place of the
        // probe's own.
        world().closeTable();
        engine::Node* holder = world().engine().root().createChild(QStringLiteral("probe"));
        holder->setKeepOnLoad(true);
        row.table->buildScene(*holder);
        // A step of zero seconds runs the engine once over the new nodes without moving time on;
        // the live controller is read after it.
        world().engine().step(0);
        const TableController* live = TableController::live();
        // The name is taken into a string of its own before the holder goes, because the live
        // pointer is not to be used after that. An empty name means that the scene brought no
        // controller.
        const QString controller = live ? live->setup().controller : QString();
        holder->destroy();
        // Carries out the destruction now, so that the next row's probe does not start beside this
        // one.
        world().engine().flushDestroyed();
        return controller;
    }

    static inline std::unique_ptr<ReaderWorld> s_world;
};

TEST_F(TableAreasTest, EveryAreaOpensItsSceneWithItsController)
{
    const std::span<const TableArea> areas = tableAreas();
    // With no areas the loop below would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(areas.empty());
    for (int i = 0; i < int(areas.size()); ++i) {
        SCOPED_TRACE(areas[std::size_t(i)].controller);
        const entry::GameRow* row = tableRowOf(QString::fromLatin1(areas[std::size_t(i)].scene));
        ASSERT_NE(row, nullptr);
        // The table is opened by its index in tableAreas(), which is why the loops here count
        // instead of walking the span.
        ASSERT_TRUE(world().openTable(i));
        const std::optional<LiveTable> live = liveTable();
        ASSERT_TRUE(live.has_value());
        EXPECT_EQ(live->controller, QLatin1String(areas[std::size_t(i)].controller));
        EXPECT_EQ(live->gameKey, row->gameKey);
    }
    world().closeTable();
}

TEST_F(TableAreasTest, EveryBuiltTableOfTheCatalogHasAnAreaForEachController)
{
    // The key is the pair, since one scene can be listed with several controllers and each of them
    // needs its own area.
    QSet<std::pair<QString, QString>> covered;
    for (const TableArea& area : tableAreas())
        covered.insert({QString::fromLatin1(area.scene), QString::fromLatin1(area.controller)});
    int built = 0;
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows()) {
        // A board game's table: one area for its scene.
        if (row.board && row.board->buildTableScene) {
            // Just the scene is compared here; the controller half of the pair plays no part for a
            // board game.
            const bool any = std::any_of(covered.begin(), covered.end(),
                                         [&](const auto& c) { return c.first == row.board->tableScene; });
            EXPECT_TRUE(any) << "no fuzz area for " << qPrintable(row.board->tableScene);
        }
        // Not an else of the block above: a row that has both a board and a table goes through
        // both checks.
        if (!row.table || !row.table->buildScene)
            continue;
        const QString controller = builtController(row);
        if (controller.isEmpty())
            continue; // the placeholder table: nothing of it reads a frame
        ++built;
        // The controller found in the built scene must be one the row names. The loop after it
        // then asks for an area for each named controller, so a row with two names needs two areas
        // even though its scene was built with one.
        EXPECT_TRUE(row.table->controllers.contains(controller)) << qPrintable(row.table->scene);
        for (const QString& name : row.table->controllers)
            EXPECT_TRUE(covered.contains({row.table->scene, name}))
                << "no fuzz area for " << qPrintable(row.table->scene) << " with " << qPrintable(name);
    }
    // Guards the loop itself: if builtController() came back empty for each row, the controller
    // checks would all be skipped and nothing else here would fail.
    EXPECT_GE(built, 6);
}

TEST_F(TableAreasTest, SamplesSeatThePlayerInAMatchAndEveryPushIsRead)
{
    const std::span<const TableArea> areas = tableAreas();
    for (int i = 0; i < int(areas.size()); ++i) {
        const TableArea& area = areas[std::size_t(i)];
        SCOPED_TRACE(area.controller);
        // A new catcher for each area, so that a message found at the end belongs to the area
        // named in the trace.
        testsupport::LogCatcher log;
        ASSERT_TRUE(world().openTable(i));
        world().answerTableOpeners();
        std::optional<LiveTable> live = liveTable();
        ASSERT_TRUE(live.has_value());
        // A table whose snapshot starts no match is in one from its first "START_MATCH".
        if (!live->playing && !area.pushes.empty() && std::string_view(area.pushes.front().command) == "START_MATCH") {
            // The same frame comes again as the first of the list below, so a table that takes
            // this branch also has to read a start while its match is running.
            EXPECT_TRUE(world().push("START_MATCH", area.pushes.front().sample()));
            live = liveTable();
        }
        EXPECT_TRUE(live->playing);
        // The samples are written from the point of view of slot 0 at a table of two, and this
        // holds them to it before the pushes change anything more.
        EXPECT_EQ(live->mySlot, 0);
        EXPECT_EQ(live->players, 2);
        // The area's own frames go first and the shared ones after them, all to the same open
        // table, so each frame meets the state the earlier ones left.
        for (const std::span<const Push> list : {area.pushes, tables::sharedPushes()}) {
            for (const Push& p : list) {
                // Whatever the table has asked for since the last push gets its answer before the
                // next frame arrives.
                world().answerTableOpeners();
                EXPECT_TRUE(world().push(p.command, p.sample())) << p.command;
            }
        }
        // The result of push() is not the whole check: a frame that was delivered but logged as
        // unreadable or skipped fails here.
        EXPECT_FALSE(log.contains(QStringLiteral("unreadable"))) << log.text();
        EXPECT_FALSE(log.contains(QStringLiteral("skipped"))) << log.text();
    }
    world().closeTable();
}

TEST_F(TableAreasTest, EveryFrameATableListensToHasASample)
{
    const std::span<const TableArea> areas = tableAreas();
    for (int i = 0; i < int(areas.size()); ++i) {
        const TableArea& area = areas[std::size_t(i)];
        SCOPED_TRACE(area.controller);
        ASSERT_TRUE(world().openTable(i));
        QSet<QString> sampled;
        for (const std::span<const Push> list : {area.pushes, tables::sharedPushes()})
            for (const Push& p : list)
                sampled.insert(QString::fromLatin1(p.command));
        // The commands are read right after the table opens, with no sample pushed. The check goes
        // one way: a listened command without a sample fails, a sample without a listener does
        // not.
        const std::optional<LiveTable> live = liveTable();
        ASSERT_TRUE(live.has_value());
        for (const QString& command : live->commands)
            EXPECT_TRUE(sampled.contains(command)) << "no sample of " << qPrintable(command);
    }
    world().closeTable();
}

} // namespace
} // namespace fuzzworld
