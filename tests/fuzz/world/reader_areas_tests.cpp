// The fuzz world's screen areas: each way of asking of the chess wait room, tried on a world of
// its own, makes the screen send its request (so a sample reply reaches the real handler the
// screen registered) and each of its pushes finds its listener.
#include "fuzz/world/frame_program.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"
#include "fuzz/world/reply_variants.h"

#include <gtest/gtest.h>

#include <QSet>

namespace fuzzworld {
namespace {

const ReaderArea& chessRoom()
{
    return chessRoomArea();
}

// The command codes of the area's requests, as its seeds carry them.
QSet<QByteArray> codesAskedBy(const ReaderArea& area)
{
    QSet<QByteArray> codes;
    for (const Requester& r : area.requesters)
        if (r.ask)
            codes.insert(ReaderWorld::frameOf(r.command, {}, true).left(2));
    return codes;
}

TEST(ReaderAreasTest, EachWayOfAskingOfTheChessRoomSendsItsRequest)
{
    const QSet<QByteArray> codes = codesAskedBy(chessRoom());
    std::vector<QByteArray> seeds = ReaderWorld().seeds();
    int tried = 0;
    for (const QByteArray& seed : seeds) {
        const FrameProgram program = FrameProgram::parse(seed);
        if (program.steps.size() != 1 || !codes.contains(program.steps[0].frame.left(2)))
            continue;
        ReaderWorld world;
        world.run(program);
        ++tried;
        ASSERT_TRUE(world.intact());
        for (const QString& line : world.replies().unanswerable())
            EXPECT_FALSE(line.startsWith(QLatin1String(chessRoom().name) + u'/')) << line.toStdString();
    }
    EXPECT_GE(tried, int(codes.size()));
}

TEST(ReaderAreasTest, EachPushOfTheChessRoomFindsItsListenerOnceTheTablesAreListed)
{
    ReaderWorld world;
    // The live changes are listened to from the first table list on, as in the client.
    const QByteArray tables = ReaderWorld::frameOf("LIST_ZONE_TABLE", {}, true).left(2);
    for (const QByteArray& seed : world.seeds())
        if (const FrameProgram program = FrameProgram::parse(seed);
            program.steps.size() == 1 && program.steps[0].frame.left(2) == tables)
            world.run(program);
    ASSERT_TRUE(world.intact());
    for (const Push& push : chessRoom().pushes)
        EXPECT_TRUE(world.push(push.command, push.sample())) << push.command;
}

} // namespace
} // namespace fuzzworld
