// The lobby with the shell's floating buttons over it: nothing covers anything else.
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "tests/lobby/login/login_world.h"
#include "tests/qt_print.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using testsupport::onScreen;

// Compares the screen rectangles of two floating buttons with those of nine lobby parts, 18 pairs
// in all.
TEST(LobbyLayout, TheShellsButtonsCoverNothingOfTheLobby)
{
    LoginWorld world;
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    const LobbyLayout& l = world.lobby().layout();
    // As a logged-in player's lobby shows them.
    l.header->setActive(true);
    // Nobody logs in here, so the header, the name and both buttons are set by hand.
    l.lobbyTxtList[LobbyLayout::kNameTxt]->setText(QStringLiteral("minhnguye..."));
    engine::Node* vip = world.shell().loadingGojList[entry::SettingsEntry::VipButton];
    engine::Node* shortcut = world.shell().loadingGojList[entry::ChatBox::kShortcutSlot];
    vip->setActive(true);
    shortcut->setActive(true);
    // Lets the changed nodes be laid out before their rectangles are read.
    world.step(0.2);
    // The picture is for a person to look at; the checks below do not use it.
    testsupport::keepScreenshot(engine::renderImage(world.engine()), "lobby-floating.png");

    const engine::Node* bar = l.topBar;
    // Some parts are looked up by their node name, and findChild may come back empty, so the loop
    // checks each pointer before it asks for a rectangle.
    const struct {
        const char* name;
        const engine::Node* node;
    } parts[] = {
        {"avatar", l.header->findChild(u"Avatar")},
        {"name", l.lobbyTxtList[LobbyLayout::kNameTxt]->node()},
        {"logo", bar->findChild(u"Logo")},
        {"notice", l.lobbyTxtList[LobbyLayout::kNoticeTxt]->node()},
        {"balance", bar->findChild(u"Balance")},
        {"second balance", bar->findChild(u"Man")},
        {"headlines", l.slideArea},
        {"pots", l.potArea},
        {"events", l.eventArea},
    };
    // Every overlap is collected before the one comparison, so a failure names them all, for
    // example "VIP over balance".
    QStringList met;
    for (const auto& [floatingName, floating] : {std::pair{"VIP", vip}, std::pair{"chat shortcut", shortcut}})
        for (const auto& part : parts) {
            ASSERT_NE(part.node, nullptr) << part.name;
            if (onScreen(floating).intersects(onScreen(part.node)))
                met.append(QStringLiteral("%1 over %2").arg(QString::fromLatin1(floatingName),
                                                          QString::fromLatin1(part.name)));
        }
    EXPECT_EQ(met, QStringList());
}

} // namespace
} // namespace lobby::test
