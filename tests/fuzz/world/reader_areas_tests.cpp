// The fuzz world's screen areas: run on their own seeds, each way of asking makes its screen
// send the request (so a sample reply reaches the real handler the screen registered).
#include "fuzz/world/frame_program.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"

#include <gtest/gtest.h>

namespace fuzzworld {
namespace {

TEST(ReaderAreasTest, EveryWayOfAskingOfTheChessRoomSendsItsRequest)
{
    ReaderWorld world;
    for (const QByteArray& seed : world.seeds()) {
        if (!world.intact())
            break;
        world.run(FrameProgram::parse(seed));
    }
    ASSERT_TRUE(world.intact());
    EXPECT_GT(world.replies().answerable(), 0);
    for (const QString& line : world.replies().unanswerable())
        EXPECT_FALSE(line.startsWith(u"chessroom")) << line.toStdString();
}

} // namespace
} // namespace fuzzworld
