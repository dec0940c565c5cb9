// The table list with the shell's floating buttons over it: nothing covers anything else.
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "lobby/tablelist/table_list.h"
#include "tests/lobby/tablelist/tablelist_world.h"
#include "tests/qt_print.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

namespace lobby::tablelist::test {
namespace {

using testsupport::onScreen;

// Opens the table list with the shell's two floating buttons showing and compares the on-screen
// rectangles of nodes to find parts that meet. The fixture brings the list up with these levels,
// screenParts gathers the named nodes of its layout, and overlaps turns each collision into
// readable text, so a failed test names the parts involved. The last two tests open and close the
// create panel and check the active flags of the floating buttons instead. Screenshots are kept
// before or beside the checks.
const std::vector<std::int32_t> kLevels{100, 500, 1000, 5000, 10000, 50000, 100000, 500000};

// A node with the label a failure message gives it. The node is only borrowed from the scene, so a
// Part must not be used after that scene is unloaded.
struct Part {
    const char* name;
    const engine::Node* node;
};

// Every pair of a floating button and a part of the screen, by name, whose rectangles meet.
QStringList overlaps(const std::vector<Part>& floating, const std::vector<Part>& screen)
{
    // Stays empty when nothing meets. Callers compare it with an empty list rather than test a
    // flag, so a failure prints entries such as "VIP over settings".
    QStringList out;
    for (const Part& f : floating)
        for (const Part& s : screen)
            if (onScreen(f.node).intersects(onScreen(s.node)))
                out.append(QStringLiteral("%1 over %2").arg(QString::fromLatin1(f.name), QString::fromLatin1(s.name)));
    return out;
}

// Each test starts with the levels loaded and both floating buttons active. The ASSERTs in SetUp
// stop the test body from running when the list did not open, which matters because layout() uses
// the list's instance unchecked.
class TableListLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect()) << world.server().errorString().toStdString();
        world.answerPlaces(kLevels);
        ASSERT_NE(world.openTableList(QStringLiteral("1"), QStringLiteral("Lobby"), kLevels.size()), nullptr);
        // As the login and the VIP reply leave them.
        shortcut()->setActive(true);
        vip()->setActive(true);
        world.step(0.7);
    }

    engine::Node* shortcut() { return world.shell().loadingGojList[entry::ChatBox::kShortcutSlot]; }
    engine::Node* vip() { return world.shell().loadingGojList[entry::SettingsEntry::VipButton]; }
    const TableListLayout& layout() { return TableList::instance()->layout(); }

    std::vector<Part> screenParts()
    {
        const TableListLayout& l = layout();
        // The order is a rule: the first eight entries, from back to settings, are the top bar,
        // and TheHeaderPartsStayApart picks them by index. A new top bar part belongs among them,
        // with the bound of that test's loops raised to match; other parts go after them.
        std::vector<Part> parts{
            {"back", l.backButton->node()},
            {"avatar", l.avatar_img->node()->parent()},
            {"name", l.userNameText->node()},
            {"title", l.gameNameFull->node()},
            {"balances", l.chipText->node()->parent()},
            {"recharge", l.rechargeButton->node()},
            {"chat", l.chatButton->node()},
            {"settings", l.settingButton->node()},
            {"bet panel", l.TabList->parent()->findChild(u"Glow")},
            {"create button", l.createPanelButton->node()},
            {"chat preview", l.chat3TextList[0]->node()->parent()},
        };
        // Appended last so that the indices of the fixed parts do not shift. All of them share the
        // label "bet", so a message does not tell which level is covered.
        for (const engine::Button* bet : l.betAmtButtonList)
            parts.push_back({"bet", bet->node()});
        return parts;
    }

    TableListWorld world;
};

TEST_F(TableListLayoutTest, TheShellsButtonsCoverNothingOfTheScreen)
{
    testsupport::keepScreenshot(engine::renderImage(world.engine()), "tablelist-floating.png");
    EXPECT_EQ(overlaps({{"VIP", vip()}, {"chat shortcut", shortcut()}}, screenParts()), QStringList());
    // overlaps only pairs a floating button with a screen part, so the two floating buttons need
    // their own comparison.
    EXPECT_FALSE(onScreen(vip()).intersects(onScreen(shortcut())));
}

TEST_F(TableListLayoutTest, TheHeaderPartsStayApart)
{
    const std::vector<Part> parts = screenParts();
    QStringList met;
    // Starting j at i + 1 takes each pair once and never compares a part with itself: eight parts
    // give 28 pairs.
    for (std::size_t i = 0; i < 8; ++i) // the top bar's parts
        for (std::size_t j = i + 1; j < 8; ++j)
            if (onScreen(parts[i].node).intersects(onScreen(parts[j].node)))
                met.append(QStringLiteral("%1 and %2").arg(QString::fromLatin1(parts[i].name),
                                                         QString::fromLatin1(parts[j].name)));
    EXPECT_EQ(met, QStringList());

    // The longest texts they take fit their places: a name cut to nine letters, the longest title.
    const TableListLayout& l = layout();
    for (const auto& [text, shown] : {std::pair{l.userNameText, QStringLiteral("minhnguye...")},
                                      std::pair{l.gameNameFull, QStringLiteral("TIẾN LÊN MIỀN NAM")}}) {
        // The text goes straight into the widget, so the name is given here already shortened,
        // "minhnguye" plus three dots. The width the text wants is then held against the width of
        // its node.
        text->setText(shown);
        EXPECT_LE(text->preferredSize().width(), text->node()->rect().width()) << shown.toStdString();
    }
    testsupport::keepScreenshot(engine::renderImage(world.engine()), "tablelist-long-name.png");
}

// The shell's buttons float above the scene: under the create panel's dimming they would
// shine through, so they step aside while it is open.
TEST_F(TableListLayoutTest, TheFloatingButtonsStepAsideWhileTheCreatePanelIsOpen)
{
    TableList::instance()->showCreateTablePanels(true);
    world.step(0.7);
    testsupport::keepScreenshot(engine::renderImage(world.engine()), "tablelist-create-floating.png");
    // activeSelf reads the button's own flag, so the test wants the buttons themselves switched
    // off, not merely hidden through a parent.
    EXPECT_FALSE(shortcut()->activeSelf());
    EXPECT_FALSE(vip()->activeSelf());
    TableList::instance()->showCreateTablePanels(false);
    world.step(0.7);
    EXPECT_TRUE(shortcut()->activeSelf()) << "back once the panel is closed";
    EXPECT_TRUE(vip()->activeSelf()) << "back once the panel is closed";
}

TEST_F(TableListLayoutTest, AButtonHiddenBeforeTheCreatePanelStaysHidden)
{
    shortcut()->setActive(false);
    TableList::instance()->showCreateTablePanels(true);
    world.step(0.7);
    TableList::instance()->showCreateTablePanels(false);
    world.step(0.7);
    // Only the VIP button was showing when the panel opened, so only it may return. Closing the
    // panel by activating both buttons regardless would fail here.
    EXPECT_FALSE(shortcut()->activeSelf());
    EXPECT_TRUE(vip()->activeSelf());
}

} // namespace
} // namespace lobby::tablelist::test
