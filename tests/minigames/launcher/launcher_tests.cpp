// The floating launcher over the lobby: its docking at the side edges, its list opened and
// closed, mirrored at the left edge, and its icons opening the windows.
#include "core/services/app_state.h"
#include "engine/input.h"
#include "engine/node.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "minigames/windows/launcher.h"
#include "minigames/windows/mini_game_windows.h"
#include "tests/support/layout_check.h"
#include "tests/support/shell_test_world.h"

#include <gtest/gtest.h>

#include <memory>

namespace minigames::test {
namespace {

// Calls the docking rule directly, without a shell. For a button 100 wide on a 1280 x 720 screen,
// half the button is 50, so x ends at 50 or 1230 and y is held between 50 and 670.
TEST(LauncherDock, DocksAtTheNearerSideEdgeWithinTheTopAndBottom)
{
    const QSizeF screen(1280, 720);
    constexpr double w = 100;
    struct Case {
        const char* what;
        QPointF drop;
        QPointF docked;
        bool left;
    };
    // y grows upwards: a drop at 700 is above the top and comes back to 670. The side changes
    // somewhere between x 615 and 620, a little left of the screen's centre at 640.
    const Case cases[] = {
        {"right of the middle", {620, 300}, {1230, 300}, false},
        {"left of the middle", {615, 300}, {50, 300}, true},
        {"above the top", {900, 700}, {1230, 670}, false},
        {"at the top margin", {900, 670}, {1230, 670}, false},
        {"below the bottom margin", {100, 20}, {50, 50}, true},
        {"off the screen", {-40, -40}, {50, 50}, true},
        {"far right", {5000, 360}, {1230, 360}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MiniGameController::Docked d = MiniGameController::dock(c.drop, w, screen);
        EXPECT_EQ(d.position, c.docked);
        EXPECT_EQ(d.left, c.left);
    }
}

// The list's panel lies under the button it opens from, as a backing.
testsupport::LayoutRules launcherRules()
{
    testsupport::LayoutRules rules;
    rules.backdrops << QStringLiteral("*/LauncherList") << QStringLiteral("*/LauncherDim");
    return rules;
}

// Starts a whole shell for each test with the player logged in, and finds nodes by name on each
// call, so no pointer is kept across steps.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalog is shared by the whole process, so its rows are copied before the shell's
        // windows are registered and put back in TearDown for later tests.
        m_saved = entry::GameCatalog::instance().rows();
        registerShellWindows();
        m_world = std::make_unique<testsupport::ShellTestWorld>();
        m_world->startShell(3);
        services::AppState::instance().isLoggedIn = true;
        // One frame lets the launcher notice the login; the tests need it shown.
        m_world->step(0.05);
        ASSERT_NE(control(), nullptr);
    }
    void TearDown() override
    {
        // The world goes first, so the shell is gone before the catalog's rows are replaced.
        m_world.reset();
        entry::GameCatalog::instance().clear();
        for (entry::GameRow& row : m_saved)
            entry::GameCatalog::instance().add(std::move(row));
    }
    MiniGameController* control() { return MiniGameController::instance(); }
    engine::Node* root() { return m_world->shell().miniGameLayer()->findChild(u"LauncherRoot"); }
    engine::Node* button() { return root()->findChild(u"Launcher"); }
    engine::Node* list() { return root()->findChild(u"LauncherList"); }
    engine::Node* dim() { return root()->findChild(u"LauncherDim"); }
    engine::Input& input() { return m_world->engine().input(); }
    // Aims at the button's present position, so it works docked at either edge.
    void tap() { input().click(button()->worldPosition()); }
    void dragTo(QPointF to) { input().drag(button()->worldPosition(), to, 8); }

    std::unique_ptr<testsupport::ShellTestWorld> m_world;

private:
    std::vector<entry::GameRow> m_saved;
};

TEST_F(Launcher, HiddenUntilThePlayerLogsIn)
{
    services::AppState::instance().isLoggedIn = false;
    // The login is picked up in a frame, not at the moment the flag changes, so each change needs
    // a step.
    m_world->step(0.05);
    EXPECT_FALSE(root()->activeSelf());
    services::AppState::instance().isLoggedIn = true;
    m_world->step(0.05);
    EXPECT_TRUE(root()->activeSelf());
}

TEST_F(Launcher, ATapOpensTheListAndAnotherClosesIt)
{
    const QSizeF screen = engine::Engine::referenceSize();
    EXPECT_EQ(button()->worldPosition().x(), screen.width() - 50) << "docked at the right edge";
    tap();
    EXPECT_TRUE(control()->listOpen());
    EXPECT_TRUE(list()->activeSelf());
    EXPECT_TRUE(dim()->activeSelf());
    // Time for the list to finish growing to its full scale before its place and layout are
    // checked.
    m_world->step(0.6);
    EXPECT_NEAR(list()->scale().x(), 1, 1e-6);
    EXPECT_EQ(list()->worldPosition(), button()->worldPosition());
    EXPECT_LAYOUT_CLEAN(m_world->engine(), launcherRules(),
                        "launcher_open");

    tap();
    // The state and the dim are checked at once, the list itself after 0.3 s, when its closing has
    // had time to end.
    EXPECT_FALSE(control()->listOpen());
    EXPECT_FALSE(dim()->activeSelf());
    m_world->step(0.3);
    EXPECT_FALSE(list()->activeSelf());
    control()->close();
    m_world->step(0.3);
    EXPECT_FALSE(list()->activeSelf()) << "closed twice: still hidden";
    EXPECT_FALSE(control()->listOpen());
}

TEST_F(Launcher, DockedLeftItsListOpensMirroredWithTheIconsUpright)
{
    // A drop at x 300 is nearer the left edge, so the button goes to x 50 and keeps its height of
    // 400.
    dragTo({300, 400});
    EXPECT_TRUE(control()->dockedLeft());
    EXPECT_EQ(button()->worldPosition(), QPointF(50, 400));
    EXPECT_FALSE(control()->dragging());
    tap();
    m_world->step(0.6);
    EXPECT_NEAR(list()->scale().x(), -1, 1e-6);
    // The list is mirrored by an x scale of -1, which would mirror the icons too. Each icon
    // carries its own -1, and the product of 1 shows that it is drawn upright.
    for (const auto& icon : list()->children())
        EXPECT_NEAR(icon->scale().x() * list()->scale().x(), 1, 1e-6) << icon->name().toStdString();
    EXPECT_LAYOUT_CLEAN(m_world->engine(), launcherRules(),
                        "launcher_open_left");
    // Dragged while its list is open, it stays docked.
    dragTo({900, 200});
    EXPECT_EQ(button()->worldPosition(), QPointF(50, 400));
}

TEST_F(Launcher, ATapWhileDraggingDoesNothing)
{
    const QPointF from = button()->worldPosition();
    // The drag is made from single pointer events so the test can act in the middle of it, which
    // dragTo does not allow.
    input().pointerDown(-1, from);
    input().pointerMove(-1, from - QPointF(200, 0));
    ASSERT_TRUE(control()->dragging());
    // Asks for the list directly, since the pointer is already busy with the drag.
    control()->show();
    EXPECT_FALSE(control()->listOpen());
    input().pointerUp(-1, from - QPointF(200, 0));
    EXPECT_FALSE(control()->dragging());
    // The button was dropped 200 to the left, still nearer the right edge, so it returns to
    // exactly where it started.
    EXPECT_EQ(button()->worldPosition(), from) << "back at the right edge";
}

TEST_F(Launcher, AnIconOpensItsWindowAndClosesTheList)
{
    tap();
    // The icon is clicked at its final place, once the list has finished opening.
    m_world->step(0.6);
    engine::Node* icon = list()->findChild(u"Icon_taixiu");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(input().clickNode(icon));
    m_world->step(0.5);
    // The window is open and the list closed by the same click, with no further tap.
    EXPECT_TRUE(m_world->shell().loadingGojList[27]->activeSelf());
    EXPECT_FALSE(control()->listOpen());
}

} // namespace
} // namespace minigames::test
