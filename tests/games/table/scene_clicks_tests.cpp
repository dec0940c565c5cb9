// The weak click wiring the table scenes share: single buttons, the seats' avatars and the
// table bar.
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "games/table/scene_clicks.h"
#include "games/table/table_bar.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace games::table::test {
namespace {

// Stands in for a table controller: counts what the buttons asked of it.
struct Calls : engine::Component {
    int leave = 0;
    int chat = 0;
    int settings = 0;
    std::vector<bool> help;
    // Stays null until a test has built the panel, so showHelp() must work without it.
    engine::Node* helpPanel = nullptr;
    // Keeps the seat numbers in click order, so a test sees which number a button was bound to and
    // not just that it was clicked.
    std::vector<int> infos;
    void showPlayerInfo(int seat) { infos.push_back(seat); }
    void showNoti() { ++leave; }
    void showChatBox() { ++chat; }
    void openSettings() { ++settings; }
    // Shows or hides the real panel besides recording the call, because the close button's click
    // depends on the panel's state.
    void showHelp(bool show)
    {
        help.push_back(show);
        if (helpPanel)
            helpPanel->setActive(show);
    }
};

struct World {
    World()
    {
        screen = engine.root().createChild(QStringLiteral("Screen"));
        calls = screen->addComponent<Calls>();
    }
    engine::Button* addButton(const char* name)
    {
        engine::Node* node = screen->createChild(QString::fromLatin1(name));
        return node->addComponent<engine::Button>();
    }

    engine::Engine engine;
    engine::Node* screen = nullptr;
    Calls* calls = nullptr;
};

TEST(BindClick, AClickReachesTheControllerWhileItLivesAndNothingAfter)
{
    World w;
    engine::Button* button = w.addButton("Go");
    // The binding holds a weak handle and looks the controller up at the click. The handler takes
    // a reference, so it may run only when that lookup finds a live one.
    bindClick(button->node(), engine::Weak<Calls>(w.calls), [](Calls& c) { c.showNoti(); });
    button->invoke();
    EXPECT_EQ(w.calls->leave, 1);

    // The step after destroy() lets the removal take effect, and the ASSERT makes sure of it.
    // Without them the second click could still reach a live controller and prove nothing. w.calls
    // dangles from here on and must not be read.
    w.calls->destroy();
    w.engine.step(0.1);
    ASSERT_EQ(w.screen->getComponent<Calls>(), nullptr);
    button->invoke(); // the controller is gone: nothing to call, nothing breaks
    // The listener stays on the button after the controller has gone: the click still arrives, and
    // just the call behind it is skipped.
    EXPECT_EQ(button->onClickCount(), 1);
}

TEST(BindClick, ANodeWithoutAButtonOrNoNodeIsLeftAlone)
{
    World w;
    engine::Node* plain = w.screen->createChild(QStringLiteral("Plain"));
    bindClick(plain, engine::Weak<Calls>(w.calls), [](Calls& c) { c.showNoti(); });
    // The cast gives the null a node type, which a bare nullptr does not have.
    bindClick(static_cast<engine::Node*>(nullptr), engine::Weak<Calls>(w.calls), [](Calls& c) { c.showNoti(); });
    // Binding must not add the button it fails to find.
    EXPECT_EQ(plain->getComponent<engine::Button>(), nullptr);
    EXPECT_EQ(w.calls->leave, 0);
}

TEST(BindSeatTaps, SeatsAreNumberedInOrderAndAMissingButtonKeepsItsNumber)
{
    World w;
    // The seat number is the position in the array. With a null in the middle, C keeps number 2
    // instead of moving up to 1.
    const std::array<engine::Button*, 3> taps{w.addButton("A"), nullptr, w.addButton("C")};
    bindSeatTaps(taps, engine::Weak<Calls>(w.calls));
    // Clicked from last to first, so the expected {2, 0} shows numbers fixed at binding and not
    // handed out in click order.
    taps[2]->invoke();
    taps[0]->invoke();
    EXPECT_EQ(w.calls->infos, (std::vector<int>{2, 0}));
}

TEST(TableBar, ItsButtonsCallLeaveChatSettingsAndHelpOpenedAndClosed)
{
    World w;
    engine::Layout screen(w.screen);
    const TableBar bar = addTableBar(screen, QStringLiteral("some_leave_icon"));
    const HelpPanel help = addHelpPanel(screen, QStringLiteral("text"));
    ASSERT_NE(help.close, nullptr);
    w.calls->helpPanel = help.panel;
    // Settings and help are passed in as member functions. Leave and chat are not, so
    // bindTableBar() calls showNoti() and showChatBox() by name, and a controller type must have
    // both.
    bindTableBar(bar, help.close, engine::Weak<Calls>(w.calls), &Calls::openSettings, &Calls::showHelp);
    // The close button sits on the help panel: it takes clicks once the help button opened it.
    for (engine::Node* node : {bar.leaveButton, bar.chatButton, bar.settingsButton, bar.helpButton, help.close})
        node->getComponent<engine::Button>()->invoke();
    EXPECT_FALSE(help.panel->activeSelf());
    EXPECT_EQ(w.calls->leave, 1);
    EXPECT_EQ(w.calls->chat, 1);
    EXPECT_EQ(w.calls->settings, 1);
    // Help calls showHelp(true) and close calls showHelp(false), in the loop's order, which leaves
    // the panel hidden again.
    EXPECT_EQ(w.calls->help, (std::vector<bool>{true, false}));
    EXPECT_EQ(bar.leaveNotice->name(), QStringLiteral("LeaveNotice"));
    EXPECT_FALSE(bar.leaveNotice->activeSelf());
}

TEST(TableBar, TheLeaveIconIsAddedOnlyWhenNamed)
{
    struct Case {
        QString picture;
        bool icon;
    };
    for (const Case& c : {Case{QStringLiteral("some_leave_icon"), true}, Case{QString(), false}}) {
        // Built anew for each case, so no bar from the case before is on the screen.
        World w;
        engine::Layout screen(w.screen);
        const TableBar bar = addTableBar(screen, c.picture);
        EXPECT_EQ(bar.leaveIcon != nullptr, c.icon) << c.picture.toStdString();
        // Looks in the node tree as well, so the returned pointer and the button's real child have
        // to agree.
        EXPECT_EQ(bar.leaveButton->findChild(u"Icon") != nullptr, c.icon) << c.picture.toStdString();
    }
}

} // namespace
} // namespace games::table::test
