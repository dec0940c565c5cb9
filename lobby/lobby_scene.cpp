#include "lobby/lobby_scene.h"

#include "core/services/money_manager.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/widgets/button.h"
#include "lobby/after_login/headlines.h"
#include "lobby/after_login/requests.h"
#include "lobby/game_entry/game_entry.h"
#include "lobby/game_entry/download.h" // GameEntry owns its transfers
#include "lobby/lasting_handlers.h"
#include "lobby/lobby_control.h"
#include "lobby/openers/feature.h"
#include "lobby/pots/panel.h"
#include "lobby/pots/placeholder.h"
#include "lobby/shop_light.h"
#include "lobby/slides/layout.h"
#include "lobby/slides/top_slide.h"
#include "lobby/version_file.h"
#include "lobby/xpot_lights.h"

#include <QFile>

namespace lobby {

namespace {

void handPictures(const LobbyLayout& layout, PotsPanel& pots, GameEntry& games)
{
    for (size_t slot = 0; slot < layout.potTexts.size(); ++slot)
        if (layout.potTexts[slot])
            pots.setLobbyPotText(int(slot), layout.potTexts[slot]);
    for (size_t entry = 0; entry < layout.lobbyImgList.size(); ++entry)
        if (layout.lobbyImgList[entry])
            games.setLobbyImage(int(entry), layout.lobbyImgList[entry]);
}

void bindGameTiles(const LobbyLayout& layout, GameEntry& games)
{
    engine::Weak<GameEntry> entry(&games);
    for (const LobbyLayout::GameTile& tile : layout.games)
        if (tile.button)
            tile.button->addOnClick([entry, key = tile.key] {
                if (GameEntry* e = entry.get())
                    e->enterZone(key);
            });
}

// Each content tile enters its game or downloads its bundle; a stored bundle needs no download
// button.
void bindContentTiles(const LobbyLayout& layout, GameEntry& games)
{
    engine::Weak<GameEntry> entry(&games);
    for (const LobbyLayout::ContentTile& tile : layout.contentGames) {
        if (tile.enter)
            tile.enter->addOnClick([entry, key = tile.key] {
                if (GameEntry* e = entry.get())
                    e->EnterGame(key);
            });
        if (!tile.download)
            continue;
        tile.download->addOnClick([entry, key = tile.key] {
            if (GameEntry* e = entry.get())
                e->LoadData(key);
        });
        const QString stored = GameEntry::bundlePath(tile.key);
        if (!stored.isEmpty() && QFile::exists(stored))
            tile.download->node()->setActive(false);
    }
}

void bindFeatureButtons(const LobbyLayout& l, FeatureOpeners& openers)
{
    engine::Weak<FeatureOpeners> weak(&openers);
    const auto bind = [weak](engine::Button* button, void (*open)(FeatureOpeners&)) {
        if (button)
            button->addOnClick([weak, open] {
                if (FeatureOpeners* o = weak.get())
                    open(*o);
            });
    };
    bind(l.button_Recharge, [](FeatureOpeners& o) { o.OpenRecharge(true); });
    bind(l.button_DoiThuong, [](FeatureOpeners& o) { o.OpenExchange(true); });
    bind(l.button_MoneyTransfer, [](FeatureOpeners& o) { o.OpenMoneyTransfer(true); });
    bind(l.button_GiftCode, [](FeatureOpeners& o) { o.OpenGiftCode(); });
    bind(l.button_Inbox, [](FeatureOpeners& o) { o.OpenInbox(); });
    bind(l.button_Settings, [](FeatureOpeners& o) { o.ShowSettingPanel(true); });
    bind(l.button_Events, [](FeatureOpeners& o) { o.OpenNoti(); });
    bind(l.button_TaiXiu, [](FeatureOpeners& o) { o.OpenTaiXiu(); });
    bind(l.button_BauCua, [](FeatureOpeners& o) { o.OpenBauCua(); });
    bind(l.button_MiniPoker, [](FeatureOpeners& o) { o.OpenMiniPoker(); });
    bind(l.button_LuckyWheel, [](FeatureOpeners& o) { o.OpenLuckyWheel(); });
    bind(l.button_Chart, [](FeatureOpeners& o) { o.OpenChart(true); });
}

void setHooks(LobbyControl::Hooks& hooks)
{
    hooks.onPlayerProfile = &AfterLoginRequests::onPlayerProfile;
    hooks.showUnreadBadge = &AfterLoginRequests::showUnreadBadge;
    hooks.openTopSlide = [] {
        if (TopSlide* slide = TopSlide::instance())
            slide->OpenTopSlide();
    };
    hooks.openTaiXiu = [] {
        if (FeatureOpeners* openers = FeatureOpeners::instance())
            openers->OpenTaiXiu();
    };
    hooks.stopPlaceholderPots = [] {
        if (PotsPlaceholder* pots = PotsPlaceholder::live())
            pots->stop();
        if (TopSlide* slide = TopSlide::instance())
            slide->stopPlaceholderGrowth();
    };
    hooks.firstFrame.push_back([](bool) {
        if (TopSlide* slide = TopSlide::instance())
            slide->ChangeTopSlide(3);
    });
    // After the top slide: its level sets the pots' growth.
    hooks.firstFrame.push_back([](bool loggedIn) {
        if (PotsPlaceholder* pots = PotsPlaceholder::live(); pots && !loggedIn)
            pots->show();
    });
}

} // namespace

LobbyControl* buildLobbyScene(engine::Node& root)
{
    engine::Node* lobby = root.createChild(QStringLiteral("Lobby"));
    engine::Layout(lobby).stretch();
    LobbyLayout layout = buildLobbyLayout(*lobby);
    lobby->addComponent<services::MoneyManager>();
    LobbyControl* control = lobby->addComponent<LobbyControl>(layout);
    // A second lobby destroys its node in its awake, and these parts with it.
    auto* pots = lobby->addComponent<PotsPanel>();
    auto* games = lobby->addComponent<GameEntry>();
    handPictures(layout, *pots, *games);
    bindGameTiles(layout, *games);
    bindContentTiles(layout, *games);
    lobby->addComponent<XpotLights>(layout.lobbyGojEventList, layout.lobbyGojEventLightList);
    lobby->addComponent<Headlines>()->setTicker(layout.loopText, layout.lobbyGojList[LobbyLayout::kHeadlineGoj]);
    lobby->addComponent<VersionFile>();

    const SlideParts parts = buildSlideLayout(*layout.eventArea);
    auto* openers = lobby->addComponent<FeatureOpeners>(FeatureOpeners::Parts{layout.layers, nullptr, nullptr});
    lobby->addComponent<TopSlide>(parts);
    lobby->addComponent<PotsPlaceholder>(pots);
    lobby->addComponent<ShopLight>(layout.lightShopFx, layout.imageShopArrow);
    bindFeatureButtons(layout, *openers);
    LastingHandlers::setUnreadSink(&AfterLoginRequests::showUnreadBadge);
    setHooks(control->hooks);
    return control;
}

} // namespace lobby
