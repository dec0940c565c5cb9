// The settings panel, the mini-game windows, the VIP button and flying coins as the player
// sees them at 1706 x 960. With PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "engine/renderer.h"
#include "engine/widgets/text.h"
#include "entry/effects/coin_effects.h"
#include "entry/openers/settings_entry.h"
#include "entry/openers/window_openers.h"
#include "engine/widgets/toggle.h"
#include "entry/chat/chat_box.h"
#include "payment/settings/setting_control.h"
#include "tests/entry/extras/extras_world.h"

#include "tests/support/layout_check.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

namespace entry::test {
namespace {

using testsupport::keepScreenshot;
using testsupport::onScreen;

TEST(ExtrasScreens, PanelsAndWindowsShowTheirTextsInside)
{
    struct Screen {
        const char* file;
        std::function<void(LoadingControl&)> open;
        int slot; // the panel whose texts are checked
    };
    const Screen screens[] = {
        {"extras-settings.png", [](LoadingControl&) { SettingsEntry::instance()->openSettingPanel(); }, 17},
        {"extras-mini-games.png", [](LoadingControl&) {
             WindowOpeners* o = WindowOpeners::instance();
             o->OpenLuckyWheel();
             o->OpenUpDown();
             o->OpenFeast();
             o->OpenTaiXiu();
         }, 27},
        {"extras-feast.png", [](LoadingControl&) { WindowOpeners::instance()->OpenFeast(); }, 37},
        {"extras-coins-and-vip.png", [](LoadingControl& shell) {
             shell.loadingGojList[SettingsEntry::VipButton]->setActive(true);
             CoinEffects::instance()->flyCoins(QStringLiteral("fireWorks"), 8, QPointF(853, 480), QPointF(), 0, 0, nullptr);
         }, SettingsEntry::VipButton},
    };
    const QRectF screen(0, 0, engine::Engine::kReferenceWidth, engine::Engine::kReferenceHeight);
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.file);
        ExtrasWorld world;
        s.open(world.shell());
        world.step(0.4);
        const QImage picture = engine::renderImage(world.engine());
        ASSERT_EQ(picture.size(), screen.size().toSize());
        keepScreenshot(picture, s.file);

        engine::Node* panel = world.shell().loadingGojList[s.slot];
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        // The panel's own box: its body where it has one.
        engine::Node* box = panel->findChild(u"Body") ? panel->findChild(u"Body") : panel;
        const QRect area = onScreen(box);
        EXPECT_TRUE(screen.contains(area));
        const auto texts = box->getComponentsInChildren<engine::Text>();
        ASSERT_FALSE(texts.empty());
        for (const engine::Text* text : texts) {
            if (!text->node()->activeInHierarchy())
                continue;
            SCOPED_TRACE(text->shownText().toStdString());
            // A text in a scrolled list may lie outside; the list's window onto it may not.
            const engine::Node* shown = text->node();
            for (const engine::Node* n = shown->parent(); n && n != box; n = n->parent())
                if (n->clipsChildren())
                    shown = n;
            EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(onScreen(shown)));
            const QSizeF needed = text->preferredSize(text->node()->rect().width());
            EXPECT_LE(needed.height(), text->node()->rect().height());
        }
    }
}

// Pixels of `area` that a look paints: near white (a knob), or clearly green (an "on" track).
int whitePixels(const QImage& picture, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.red() > 225 && c.green() > 225 && c.blue() > 225)
                ++n;
    return n;
}

int greenPixels(const QImage& picture, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.green() > c.red() + 50 && c.green() > c.blue() + 40)
                ++n;
    return n;
}

// The settings panel over the screen, with its switches on and off. The shell's floating
// buttons, up as a logged-in player has them, step aside under its dimming and come back
// when it closes.
TEST(ExtrasScreens, TheSettingsPanelThroughTheLayoutCheck)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        ExtrasWorld world;
        engine::Node* vip = world.shell().loadingGojList[SettingsEntry::VipButton];
        engine::Node* shortcut = world.shell().loadingGojList[ChatBox::kShortcutSlot];
        vip->setActive(true);
        shortcut->setActive(true);
        SettingsEntry::instance()->openSettingPanel();
        engine::Node* panel = world.shell().loadingGojList[payment::SettingControl::kSlot];
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        auto* settings = panel->getComponent<payment::SettingControl>();
        const payment::SettingLayout& l = settings->layout();
        for (engine::Toggle* toggle : {l.sound, l.backgroundMusic, l.invite, l.effects})
            toggle->setIsOn(on);
        world.step(0.6);
        testsupport::LayoutRules rules = testsupport::screenRules();
        rules.overlays << panel->path();
        EXPECT_LAYOUT_CLEAN(world.engine(), rules, on ? "settings_on" : "settings_off");
        // The two looks tell on from off at a glance: off, the knob at the left of a dark
        // track; on, the knob at the right of a green one.
        const QImage picture = testsupport::screenshot(world.engine(), on ? "settings-switches-on.png" : "settings-switches-off.png");
        for (engine::Toggle* toggle : {l.sound, l.backgroundMusic, l.invite, l.effects}) {
            SCOPED_TRACE(toggle->node()->parent()->name().toStdString());
            const QRect track = onScreen(toggle->node());
            const QRect left(track.left(), track.top(), track.width() / 2, track.height());
            const QRect right(track.left() + track.width() / 2, track.top(), track.width() - track.width() / 2,
                              track.height());
            const int knobSide = whitePixels(picture, on ? right : left);
            const int captionSide = whitePixels(picture, on ? left : right);
            EXPECT_GT(knobSide, 1000) << "the knob";
            EXPECT_GT(knobSide, 2 * captionSide) << "the knob's side against the caption's";
            if (on)
                EXPECT_GT(greenPixels(picture, track), track.width() * track.height() / 3) << "a green track";
            else
                EXPECT_EQ(greenPixels(picture, track), 0) << "no green while off";
            ASSERT_NE(toggle->checkmark(), nullptr);
            ASSERT_NE(toggle->offMark(), nullptr);
            EXPECT_EQ(toggle->checkmark()->activeInHierarchy(), on);
            EXPECT_EQ(toggle->offMark()->activeInHierarchy(), !on);
        }
        EXPECT_FALSE(vip->activeSelf());
        EXPECT_FALSE(shortcut->activeSelf());

        settings->Close();
        world.step(0.6);
        ASSERT_FALSE(panel->activeInHierarchy());
        EXPECT_TRUE(vip->activeSelf());
        EXPECT_TRUE(shortcut->activeSelf());
    }
}

} // namespace
} // namespace entry::test
