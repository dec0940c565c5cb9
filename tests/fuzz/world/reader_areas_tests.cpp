// The fuzz world's screen areas: each way of asking of an area, tried on a world of its own,
// makes the screen send its request (so a sample reply reaches the real handler the screen
// registered), and each of its pushes finds its listener once the screen has what it needs.
#include "fuzz/world/frame_program.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"
#include "fuzz/world/reply_variants.h"

#include <gtest/gtest.h>

#include <QSet>

namespace fuzzworld {
namespace {

struct AreaCase {
    const ReaderArea& (*area)();
    // The reply that comes first in the client before the pushes are heard.
    const char* before;
};

class ReaderAreasTest : public ::testing::TestWithParam<AreaCase> {
protected:
    const ReaderArea& area() const { return GetParam().area(); }
};

QByteArray codeOf(const char* command)
{
    return ReaderWorld::frameOf(command, {}, true).left(2);
}

// The seeds of one frame that is a reply of one of these commands. (One world at a time: the
// engine a screen reaches is the one made first.)
std::vector<FrameProgram> seedsOf(const QSet<QByteArray>& codes)
{
    std::vector<FrameProgram> out;
    for (const QByteArray& seed : ReaderWorld().seeds())
        if (FrameProgram program = FrameProgram::parse(seed);
            program.steps.size() == 1 && codes.contains(program.steps[0].frame.left(2)))
            out.push_back(std::move(program));
    return out;
}

TEST_P(ReaderAreasTest, EachWayOfAskingSendsItsRequest)
{
    QSet<QByteArray> codes;
    for (const Requester& r : area().requesters)
        if (r.ask)
            codes.insert(codeOf(r.command));
    int tried = 0;
    for (const FrameProgram& program : seedsOf(codes)) {
        ReaderWorld world;
        world.run(program);
        ++tried;
        ASSERT_TRUE(world.intact());
        for (const QString& line : world.replies().unanswerable())
            EXPECT_FALSE(line.startsWith(QLatin1String(area().name) + u'/')) << line.toStdString();
    }
    EXPECT_GE(tried, int(codes.size()));
}

TEST_P(ReaderAreasTest, EachPushFindsItsListener)
{
    const std::vector<FrameProgram> first = seedsOf({codeOf(GetParam().before)});
    ReaderWorld world;
    for (const FrameProgram& program : first)
        world.run(program);
    ASSERT_TRUE(world.intact());
    for (const Push& push : area().pushes)
        EXPECT_TRUE(world.push(push.command, push.sample())) << push.command;
}

// The wait room listens to its tables' changes from the first table list on.
INSTANTIATE_TEST_SUITE_P(Screens, ReaderAreasTest,
                         ::testing::Values(AreaCase{chessRoomArea, "LIST_ZONE_TABLE"},
                                           AreaCase{taiXiuArea, "TAIXIU.ENTER"}),
                         [](const ::testing::TestParamInfo<AreaCase>& info) {
                             return std::string(info.param.area().name);
                         });

} // namespace
} // namespace fuzzworld
