// The loading cover, the routine that lifts it, and the disconnect panel's fit to the screen.
#include "engine/engine.h"
#include "engine/widgets/text.h"
#include "entry/disconnect_control.h"
#include "entry/loading_ui_panel.h"
#include "entry/screen_orientation.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>

namespace entry::test {

using testsupport::ShellWorld;
namespace {

// Builds a shell, moves it on by stepping its time, and reads the active state, text or scale of
// nodes in its layout. The cover is followed from the start that hides it, through a duplicate
// component and a changed text, to the routine that lifts it after a delay. The last test goes
// through four orientations in a single world and reads the scale of the disconnect panel's
// content. Delayed effects show only once the world has been stepped far enough.
TEST(LoadingCoverTest, HidesItselfAsItStartsAndShowChangesNothing)
{
    // Start::Later leaves the start to runStart below, so the cover can be seen active before it
    // hides itself.
    ShellWorld world(ShellWorld::Start::Later);
    engine::Node* cover = world.shell().layout().loadingCover;
    EXPECT_TRUE(cover->activeSelf());
    world.runStart();
    EXPECT_FALSE(cover->activeSelf());
    LoadingUIPanel::Show();
    world.step(0.1);
    EXPECT_FALSE(cover->activeSelf());
}

TEST(LoadingCoverTest, ASecondCoverDestroysItself)
{
    ShellWorld world;
    LoadingUIPanel* first = LoadingUIPanel::instance();
    engine::Node* extra = world.engine().root().createChild(QStringLiteral("Cover2"));
    extra->addComponent<LoadingUIPanel>();
    // One frame is enough for the duplicate to go. The lookup by name then finds nothing, so its
    // whole node is destroyed and not just the component.
    world.step(1.0 / 60);
    EXPECT_EQ(LoadingUIPanel::instance(), first);
    EXPECT_EQ(world.engine().root().findChild(u"Cover2"), nullptr);
}

TEST(LoadingCoverTest, AGameNamedOnTheCoverIsForOneLoadOnly)
{
    ShellWorld world;
    engine::Text* text = world.shell().ldTextList[10];
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Đang tải..."));
    world.shell().showLoadingCover();
    text->setText(QStringLiteral("BIRD"));
    // Hiding must put the default text back, or the next load would still read BIRD.
    world.shell().hideLoadingCover();
    EXPECT_EQ(text->text(), QStringLiteral("Đang tải..."));
}

// _start lifts the cover 0.5 s after the screen started it, unless the screen is gone first.
TEST(LoadingCoverTest, StartRoutineHidesTheCoverAfterHalfASecond)
{
    const struct {
        const char* name;
        double destroyAfter; // < 0: the screen stays
        double stepped;
        bool hidden;
    } rows[] = {
        {"before half a second", -1, 0.45, false},
        {"after half a second", -1, 0.55, true},
        {"screen gone first", 0.3, 0.8, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ShellWorld world;
        LoadingControl& shell = world.shell();
        shell.showLoadingCover();
        engine::Node* screen = world.engine().root().createChild(QStringLiteral("TableScreen"));
        // The routine runs on the screen's node and not on the shell, so destroying that node ends
        // it before it lifts the cover.
        world.engine().routines().start(screen, LoadingControl::_start());
        if (row.destroyAfter >= 0) {
            world.step(row.destroyAfter, 0.05);
            screen->destroy();
            // stepped is the total time: the third row runs 0.3 s, loses its screen, then runs 0.8
            // - 0.3 = 0.5 s more, with the cover still up.
            world.step(row.stepped - row.destroyAfter, 0.05);
        } else {
            world.step(row.stepped, 0.05);
        }
        EXPECT_EQ(!shell.layout().loadingCover->activeSelf(), row.hidden);
    }
}

TEST(DisconnectControlTest, ContentIsSmallerInPortrait)
{
    const struct {
        ScreenOrientation orientation;
        double scale;
    } rows[] = {
        {ScreenOrientation::LandscapeLeft, 1.0},
        {ScreenOrientation::LandscapeRight, 1.0},
        {ScreenOrientation::Portrait, 0.75},
        {ScreenOrientation::PortraitUpsideDown, 0.75},
    };
    ShellWorld world;
    LoadingControl& shell = world.shell();
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.orientation));
        screen::setOrientation(row.orientation);
        shell.showDisconnectPanel(true);
        // No step comes before these checks, so the fit must be in place as soon as the panel is
        // shown.
        EXPECT_DOUBLE_EQ(shell.layout().disconnectContent->scale().x(), row.scale);
        EXPECT_DOUBLE_EQ(shell.layout().disconnectContent->scale().y(), row.scale);
        world.step(0.3);
        // Closed by hand between rows (its button would restart the shell).
        shell.layout().disconnectPanel->setActive(false);
    }
}

} // namespace
} // namespace entry::test
