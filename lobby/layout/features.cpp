#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "lobby/layout/lobby_layout.h"
#include "lobby/lobby_style.h"

namespace lobby {

namespace {

constexpr double kWidth = 210;
constexpr double kStep = 230;

// A small round badge on a button's corner, hidden until there is something to tell.
engine::Text* addBadge(engine::Button* button)
{
    engine::Layout owner(button->node());
    engine::Layout badge = owner.add("Badge");
    badge.anchor(1, 1).pos(-6, -6).size(44, 34).rect(look::kRegister, 17).active(false);
    engine::Layout text = badge.add("Count");
    text.stretch().plainText(QString(), 20, Qt::white);
    return text.node()->getComponent<engine::Text>();
}

// The recharge button's lure: a turning light on its left, an arrow filling up on its right.
void addShopLight(engine::Button* button, LobbyLayout& l)
{
    engine::Layout owner(button->node());
    engine::Layout light = owner.add("ShopLight");
    light.pos(-kWidth / 2 + 18, 0).size(20, 20).rect(look::kBalance, 4);
    light.node()->setSiblingIndex(0); // under the caption
    engine::Layout track = owner.add("ShopArrowTrack");
    track.pos(kWidth / 2 - 14, 0).size(10, 40).rect(look::kBar, 4);
    engine::Layout arrow = track.add("ShopArrow");
    arrow.stretch().rect(look::kBalance, 4);
    l.lightShopFx = light.node();
    l.imageShopArrow = arrow.node()->getComponent<engine::Image>();
    l.imageShopArrow->setFill(engine::Image::Fill::Vertical, 0);
}

} // namespace

// The feature row above the bottom bar: recharge, gift code, mail, settings and events.
void buildLobbyFeatureRow(engine::Node& screen, LobbyLayout& l)
{
    using entry::style::addButton;
    engine::Layout row(&screen, "FeatureRow");
    row.pos(0, -290).size(5 * kStep, 70);
    row.inside([&](engine::Layout& r) {
        const auto x = [](int i) { return (i - 2) * kStep; };
        l.button_Recharge = addButton(r, "Recharge", "Nạp Gold", x(0), 0, entry::style::kOkButton, kWidth);
        l.button_GiftCode = addButton(r, "GiftCode", "Giftcode", x(1), 0, look::kRegister, kWidth);
        l.button_Inbox = addButton(r, "Inbox", "Hộp thư", x(2), 0, look::kLogin, kWidth);
        l.button_Settings = addButton(r, "Settings", "Cài đặt", x(3), 0, look::kLogin, kWidth);
        l.button_Events = addButton(r, "Events", "Sự kiện", x(4), 0, look::kRegister, kWidth);
    });
    addShopLight(l.button_Recharge, l);
    l.lobbyTxtList[LobbyLayout::kUnreadTxt] = addBadge(l.button_Inbox);
    l.lobbyTxtList[LobbyLayout::kEventCountTxt] = addBadge(l.button_Events);
}

} // namespace lobby
