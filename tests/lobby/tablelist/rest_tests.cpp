// The table list with nothing moving changes nothing from frame to frame, so it draws nothing.
#include "engine/engine.h"
#include "engine/screen_drawer.h"
#include "lobby/tablelist/table_list.h"
#include "tests/lobby/tablelist/tablelist_world.h"

#include <gtest/gtest.h>

namespace lobby::tablelist::test {
namespace {

TEST(TableListRestTest, AStillScreenRepaintsNothing)
{
    const std::vector<std::int32_t> levels{100, 500, 1000, 5000};
    TableListWorld world;
    ASSERT_TRUE(world.connect()) << world.server().errorString().toStdString();
    world.answerPlaces(levels);
    ASSERT_NE(world.openTableList(QStringLiteral("1"), QStringLiteral("Lobby"), levels.size()), nullptr);
    world.step(4.0); // the entrance and its guard are over
    engine::ScreenDrawer drawer;
    const QSize size(1706, 960);
    drawer.refresh(world.engine().root(), size);
    int framesWithChanges = 0;
    for (int i = 0; i < 60; ++i) {
        const std::uint64_t before = engine::Engine::lookVersion();
        world.step(1.0 / 60);
        framesWithChanges += engine::Engine::lookVersion() != before;
        EXPECT_TRUE(drawer.refresh(world.engine().root(), size).isEmpty()) << "frame " << i;
    }
    EXPECT_EQ(framesWithChanges, 0);
}

} // namespace
} // namespace lobby::tablelist::test
