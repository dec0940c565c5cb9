/*
 * Builds the behaviours demo on a bare engine and plays through it with clicks, a dragging finger
 * and frames of 1/60 s. The stages run in one test and build on each other: the reels spin, are
 * drawn, stop by themselves, are stopped by hand, and then a window is dragged. A recording
 * address opener replaces the platform's for the run, and the default services are put back at the
 * end.
 */
#include "app/behaviours_demo.h"
#include "core/ui/draggable_window.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "platform/doubles/recording_address_opener.h"
#include "platform/services.h"
#include "slots/common/item_move_container.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QTemporaryDir>

using namespace engine;

namespace {

TEST(BehavioursDemo, BuildsRunsAndDrawsAReadableScreen)
{
    platform::services().setAddressOpener(std::make_unique<platform::RecordingAddressOpener>());
    Engine engine;
    app::buildBehavioursDemo(engine.root());
    for (int f = 0; f < 10; ++f)
        engine.step(1.0 / 60);

    // Spin: every column turns, then stops by itself once its result has come.
    ASSERT_TRUE(engine.input().clickNode(engine.find(u"BehavioursDemo/Reels/Spin")));
    std::vector<slotgames::ItemMoveContainer*> reels;
    for (int n = 0; n < 3; ++n)
        reels.push_back(engine.find(QStringLiteral("BehavioursDemo/Reels/Mask%1/Column").arg(n))
                            ->getComponent<slotgames::ItemMoveContainer>());
    // Twenty frames are a third of a second, so the columns are caught while still turning, and
    // the picture below is taken in mid-spin.
    for (int f = 0; f < 20; ++f)
        engine.step(1.0 / 60);
    for (auto* r : reels)
        EXPECT_TRUE(r->IsPlaying());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("demo.png");
    ASSERT_TRUE(saveScreenshot(engine, path));
    saveScreenshot(engine, "/tmp/behaviours_demo.png");
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    QSet<QRgb> colours;
    // Looking at every fourth pixel in both directions reads one in sixteen, which is enough to
    // tell a drawn screen from a blank one.
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 50) << "the screen is blank";

    // Eight seconds is the longest the columns may take to stop by themselves.
    for (int f = 0; f < 60 * 8; ++f)
        engine.step(1.0 / 60);
    for (auto* r : reels)
        EXPECT_FALSE(r->IsPlaying()) << "a column never stopped";

    // Stop in mid-spin.
    ASSERT_TRUE(engine.input().clickNode(engine.find(u"BehavioursDemo/Reels/Spin")));
    // A single frame passes before Stop is clicked, so the columns cannot have finished on their
    // own.
    engine.step(1.0 / 60);
    ASSERT_TRUE(engine.input().clickNode(engine.find(u"BehavioursDemo/Reels/Stop")));
    for (auto* r : reels)
        EXPECT_FALSE(r->IsPlaying());

    // A window follows the finger dragging it.
    Node* window = engine.find(u"BehavioursDemo/Window1");
    const QPointF from = window->worldPosition();
    // The press lands exactly on the window's position, so after the move the window must be where
    // the finger is. The position is read only after a frame has been stepped.
    engine.input().pointerDown(3, from);
    engine.input().pointerMove(3, from + QPointF(-100, 80));
    engine.step(1.0 / 60);
    EXPECT_EQ(window->worldPosition(), from + QPointF(-100, 80));
    engine.input().pointerUp(3, from + QPointF(-100, 80));
    platform::services().restoreDefaults();
}

} // namespace
