#include "entry/openers/extras_area.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/chat/event_panel.h"
#include "entry/effects/coin_effects.h"
#include "entry/openers/recharge_entry.h"
#include "entry/openers/settings_entry.h"
#include "entry/openers/shell_windows.h"
#include "entry/openers/window_openers.h"
#include "entry/shell.h"
#include "entry/shell_layout.h"
#include "entry/shell_style.h"
#include "entry/store/iap_purchases.h"

namespace entry {

namespace {

const QColor kCoinGold(250, 200, 60);

void buildBackdrop(engine::Layout& layer, LoadingControl& shell)
{
    engine::Layout backdrop = layer.add(QStringLiteral("RechargeBackdrop"));
    backdrop.stretch().rect(QColor(0, 0, 0, 0)).active(false);
    shell.loadingGojList.set(RechargeEntry::RechargeBackdrop, backdrop);
}

void buildVipButton(engine::Layout& layer, LoadingControl& shell)
{
    engine::Layout vip = layer.add(QStringLiteral("VipButton"));
    // In the top bar between the player's name and the screen's title, where no screen puts
    // anything of its own.
    vip.anchor(0, 1)
        .pivot(0, 1)
        .pos(shellplace::kVipLeft, -shellplace::kVipTop)
        .size(shellplace::kVipWidth, shellplace::kVipHeight)
        .rect(style::kOkButton, 14)
        .active(false);
    vip.component<engine::Button>();
    // The caption comes from the server: drawn as it is.
    vip.add(QStringLiteral("Caption")).stretch().plainText(QStringLiteral("VIP"), 28, Qt::white);
    shell.loadingGojList.set(SettingsEntry::VipButton, vip);
    shell.ldTextList.set(SettingsEntry::kVipCaption, vip.node()->findChild(u"Caption")->getComponent<engine::Text>());
}

// The events button: shown by the lobby while the server reports events open, with the
// spins left under the lucky status. Under the top bar at the left, clear of every screen's
// own buttons.
void buildEventsButton(engine::Layout& layer, LoadingControl& shell)
{
    engine::Layout button = layer.add(QStringLiteral("EventsButton"));
    button.anchor(0, 1).pos(115, -160).size(180, 40).rect(QColor(200, 120, 40), 20).active(false);
    button.component<engine::Button>()->addOnClick([] {
        if (EventPanel* events = EventPanel::instance())
            events->OpenNoti(true);
    });
    engine::Layout count = button.add(QStringLiteral("SpinCount"));
    count.stretch().plainText(QStringLiteral("Sự kiện"), 22, Qt::white);
    shell.loadingGojList.set(WindowOpeners::EventsButton, button);
    shell.ldTextList.set(shellslot::kSpinCountText, count.node()->getComponent<engine::Text>());
}

void buildCoinLayer(engine::Layout& layer)
{
    engine::Layout coins = layer.add(QStringLiteral("CoinLayer"));
    coins.stretch();
    // Anchored at the lower-left corner, so anchored positions are the overlay's own units.
    engine::Layout coin = coins.add(QStringLiteral("Coin"));
    coin.anchor(0, 0).size(46, 46).rect(kCoinGold, 23).active(false);
    auto* picture = coin.node()->getComponent<engine::Image>();
    picture->setBorder(QColor(170, 110, 20), 4);
    // Flying coins never catch the pointer.
    picture->setRaycastTarget(false);
    coins.component<CoinEffects>(coin.node());
}

} // namespace

void buildExtrasArea(engine::Node& overlay, LoadingControl& shell)
{
    engine::Layout area(&overlay, QStringLiteral("Extras"));
    area.stretch();
    buildBackdrop(area, shell);
    engine::Layout panels = area.add(QStringLiteral("Panels"));
    panels.stretch();
    ShellWindows::build(ShellWindows::Layer::Panels, *panels.node(), shell);
    buildVipButton(area, shell);
    buildEventsButton(area, shell);
    buildCoinLayer(area);
    if (engine::Node* miniGames = shell.miniGameLayer())
        ShellWindows::build(ShellWindows::Layer::MiniGames, *miniGames, shell);

    engine::Node* own = shell.node();
    own->addComponent<IapPurchases>();
    own->addComponent<WindowOpeners>(shell);
    auto* recharge = own->addComponent<RechargeEntry>(shell);
    own->addComponent<SettingsEntry>(shell);
    shell.rechargeSceneOpener = [entry = engine::Weak<RechargeEntry>(recharge)](bool open) {
        if (entry)
            entry->showRechargeScene(open);
    };
}

} // namespace entry
