/*
 * Builds the bar as a tree of nodes under the given screen and hands back pointers to the widgets
 * a screen must fill or bind. Texts start empty or at "0", the picture has no sprite yet, and no
 * button has a click handler, so all of that is left to the caller. The pointers refer to widgets
 * on the screen's nodes and are of use only while those nodes live.
 */
#include "entry/place_top_bar.h"

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell_layout.h"
#include "entry/shell_style.h"

namespace entry {

namespace {

// From the screen's left edge: the VIP button sits between the player's name and the game's
// title, which keep clear of it and of the balances (from 1093).
constexpr double kHalfWidth = engine::Engine::kReferenceWidth / 2;
// These four are distances from the left edge, while pos() below takes offsets from the bar's
// centre; subtracting kHalfWidth converts them.
constexpr double kNameLeft = 226;
constexpr double kNameRight = shellplace::kVipLeft - 8;
constexpr double kTitleLeft = shellplace::kVipRight + 10;
constexpr double kTitleRight = 1083;

// Fetches the widget from the node, since the layout chain returns the layout; the text must have
// been added first.
engine::Text* textOf(engine::Layout& l)
{
    return l.node()->getComponent<engine::Text>();
}

engine::Button* roundButton(engine::Layout& parent, const QString& name, const QString& mark, double x, double y,
                            const QColor& color)
{
    engine::Layout b = parent.add(name);
    // The radius 42 is half of 84, which makes the square a circle. The other round shapes below
    // follow the same rule: 46 for 92, 18 for 36.
    b.pos(x, y).size(84, 84).rect(color, 42);
    auto* button = b.component<engine::Button>();
    b.add("Mark").stretch().text(mark, 30, Qt::white);
    return button;
}

} // namespace

PlaceTopBar buildPlaceTopBar(engine::Layout& screen, const PlaceTopBarLook& look)
{
    PlaceTopBar l;
    engine::Layout bar = screen.add("TopBar");
    bar.pos(0, 420).size(engine::Engine::kReferenceWidth, 120).rect(look.bar);
    bar.inside([&](engine::Layout& b) {
        l.backButton = roundButton(b, "Back", "<b>&lt;</b>", -790, 0, look.button);
        b.add("Avatar").pos(-680, 0).size(92, 92).rect(style::kPanel, 46).inside([&](engine::Layout& a) {
            a.add("Picture").stretch(4).image(QString(), look.avatarTint).inside([&](engine::Layout& p) {
                l.avatar_img = p.node()->getComponent<engine::Image>();
            });
        });
        engine::Layout name = b.add("Name");
        // Centre and width both come from the two edges, so moving the VIP button moves the text
        // with it. As an example, edges at 226 and 426 would give a centre of 326, less the half
        // width, and a width of 200.
        name.pos((kNameLeft + kNameRight) / 2 - kHalfWidth, 0)
            .size(kNameRight - kNameLeft, 60)
            .plainText(QString(), 26, style::kBody, Qt::AlignLeft | Qt::AlignVCenter);
        l.userNameText = textOf(name);
        engine::Layout title = b.add("GameName");
        title.pos((kTitleLeft + kTitleRight) / 2 - kHalfWidth, 0)
            .size(kTitleRight - kTitleLeft, 70)
            .plainText(QString(), 40, style::kTitle);
        l.gameName = textOf(title);
        // Spans 240 to 540 right of the centre (390 plus or minus 150). The recharge button starts
        // at 590 - 42 = 548, leaving a gap of 8.
        b.add("Balances").pos(390, 0).size(300, 96).rect(look.balancesPanel, 20).inside([&](engine::Layout& m) {
            m.add("ChipMark").pos(-125, 20).size(36, 36).rect(look.balance, 18);
            engine::Layout chips = m.add("Chips");
            // Runs from -100 to 140 inside a panel of -150 to 150, and the mark beside it ends at
            // -125 + 18 = -107, so the two stay 7 apart.
            chips.pos(20, 20).size(240, 40).plainText(QStringLiteral("0"), 28, look.balance,
                                                      Qt::AlignLeft | Qt::AlignVCenter);
            l.chipText = textOf(chips);
            m.add("ManMark").pos(-125, -22).size(36, 36).rect(look.muted, 18);
            engine::Layout man = m.add("Man");
            man.pos(20, -22).size(240, 40).plainText(QStringLiteral("0"), 24, look.muted,
                                                     Qt::AlignLeft | Qt::AlignVCenter);
            l.manText = textOf(man);
        });
        l.rechargeButton = roundButton(b, "Recharge", "<b>+</b>", 590, 0, style::kOkButton);
        l.chatButton = roundButton(b, "Chat", "<b>...</b>", 690, 0, look.button);
        l.settingButton = roundButton(b, "Settings", "<b>≡</b>", 790, 0, look.button);
    });
    return l;
}

} // namespace entry
