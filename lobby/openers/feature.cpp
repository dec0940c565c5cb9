/*
 * Turns button presses in the lobby into open panels, most of them behind a login check. Large
 * panels take the sliding path: the cover buttons go, four layers move out, and the end of the
 * last layer's move shows the panel. Closing runs the same opener, or a related one, with false,
 * which moves the layers back. The other openers forward to the chat, event and window components
 * of the shell, and many of them fall back to a placeholder when their target is absent. Delayed
 * callbacks hold the component weakly, because it can be destroyed while a slide runs.
 */
#include "lobby/openers/feature.h"

#include "core/services/app_state.h"
#include "core/ui/link_opener.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/event_panel.h"
#include "entry/forms/account_forms.h"
#include "entry/openers/placeholder_panel.h"
#include "entry/openers/window_openers.h"
#include "entry/shell.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_log.h"
#include "lobby/openers/fan_page.h"

#include <QDebug>

namespace lobby {

namespace {
engine::SingleLive<FeatureOpeners, engine::Newcomer::DestroysItsNode> s_instance;

// Resting places of the last layer, in two pairs. An opener and its closer must use the same pair:
// after a Low close the layer rests at y 60, after the other at y 0.
const QPointF kOpenPlace(-2700, 0);
const QPointF kClosedPlace(0, 0);
const QPointF kOpenPlaceLow(-2700, 60);
const QPointF kClosedPlaceLow(0, 60);

// Does nothing when the shell is absent or has no such slot, so callers need no check of their
// own.
void setShellSlot(int slot, bool active)
{
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (shell && shell->loadingGojList.has(slot))
        shell->loadingGojList.get(slot)->setActive(active);
}

// Shows or hides the shortcut, and the events button while the event runs.
void setCoverButtons(bool shown, bool eventsButtonToo)
{
    setShellSlot(FeatureOpeners::kShortcutSlot, shown);
    // The event state is read at each call, for hiding and for showing alike; while no event runs
    // the events button is left untouched.
    if (eventsButtonToo && services::AppState::instance().eventOpen)
        setShellSlot(FeatureOpeners::kEventsButtonSlot, shown);
}

// May return null, after a warning, so callers test the result.
entry::WindowOpeners* windows()
{
    entry::WindowOpeners* openers = entry::WindowOpeners::instance();
    if (!openers)
        qCWarning(lcLobby) << "lobby: no window openers in the shell";
    return openers;
}

// A mini-game window, login first.
void openWindow(void (entry::WindowOpeners::*open)())
{
    // The login check comes first, so a player who is not logged in gets the form and no warning
    // about missing window openers.
    if (FeatureOpeners::requireLogin())
        if (entry::WindowOpeners* w = windows())
            (w->*open)();
}
} // namespace

// The raw pointers become weak references here, so a layer or panel destroyed later reads as null,
// just like one that was never given.
FeatureOpeners::FeatureOpeners(const Parts& parts)
    : m_inboxPanel(parts.inboxPanel), m_freeChipPanel(parts.freeChipPanel)
{
    for (size_t i = 0; i < parts.layers.size(); ++i)
        m_layers[i] = parts.layers[i];
}

FeatureOpeners* FeatureOpeners::instance()
{
    return s_instance.get();
}

void FeatureOpeners::awake()
{
    s_instance.claim(this);
}

void FeatureOpeners::onDestroy()
{
    s_instance.release(this);
}

// Returns true only when the player is logged in already. Opening the form does not wait for its
// outcome, so the caller must drop its action on false and the player has to press again. False
// also comes back when there is no form to open.
bool FeatureOpeners::requireLogin()
{
    if (services::AppState::instance().isLoggedIn)
        return true;
    // The lobby's own opener: it asks for the country and the lost-password address first.
    if (LobbyControl* lobby = LobbyControl::instance())
        lobby->showLogPanel(QStringLiteral("log"));
    else if (entry::AccountForms* forms = entry::AccountForms::instance())
        forms->showLogPanel(true);
    else
        qCWarning(lcLobby) << "lobby: no login form to open";
    return false;
}

// All four moves start together and take the same 0.5 s, but only the last layer's end triggers
// `showPanel`. Missing layers among the first three are skipped.
void FeatureOpeners::slideAway(QPointF lastLayerPlace, std::function<void()> showPanel)
{
    setCoverButtons(false, true);
    // Targets of layers 0 to 2, which only shift vertically; the last layer's target depends on
    // the panel and comes from the caller.
    static const std::array<QPointF, 3> places{QPointF(0, 160), QPointF(0, -160), QPointF(0, 180)};
    for (size_t i = 0; i < places.size(); ++i)
        if (engine::Node* layer = m_layers[i].get())
            engine::tween::move(layer, places[i], kSlideSeconds);
    engine::Node* last = m_layers[3].get();
    // `showPanel` then runs inside this call, while the other layers may still be moving.
    if (!last) {
        // Without the last layer there is no end to wait for.
        showPanel();
        return;
    }
    engine::tween::move(last, lastLayerPlace, kSlideSeconds).onComplete(std::move(showPanel));
}

// The reverse of slideAway, with nothing to wait for: the cover buttons return at once, before the
// layers have arrived.
void FeatureOpeners::slideBack(QPointF lastLayerPlace)
{
    setCoverButtons(true, true);
    // The first layer rests at -10, not 0.
    const std::array<QPointF, 4> places{QPointF(0, -10), QPointF(0, 0), QPointF(0, 0), lastLayerPlace};
    for (size_t i = 0; i < places.size(); ++i)
        if (engine::Node* layer = m_layers[i].get())
            engine::tween::move(layer, places[i], kSlideSeconds);
}

// `onClose` reaches only the placeholder. For a real shell panel it is dropped, so the lobby
// slides back only when the matching opener is called with false.
void FeatureOpeners::showShellPanel(int slot, const QString& title, std::function<void()> onClose)
{
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (shell && shell->loadingGojList.has(slot)) {
        shell->loadingGojList.get(slot)->setActive(true);
        return;
    }
    entry::showPlaceholderPanel(title, std::move(onClose));
}

void FeatureOpeners::slideToShellPanel(QPointF lastLayerPlace, int slot, const QString& title,
                                       void (FeatureOpeners::*closer)(bool), std::function<void()> beforeShow)
{
    // The slide outlives this call, so the callbacks hold a weak reference and look the component
    // up again both when the panel is shown and when it is closed.
    engine::Weak<FeatureOpeners> self(this);
    slideAway(lastLayerPlace, [self, slot, title, closer, beforeShow = std::move(beforeShow)] {
        // Must run before the panel is activated, so that whatever it sets is in place by then. It
        // does not depend on the component still being alive.
        if (beforeShow)
            beforeShow();
        if (FeatureOpeners* me = self.get())
            me->showShellPanel(slot, title, [self, closer] {
                // `closer` is the opener that slides back to the right place, for example
                // OpenMoneyTransfer(false) for a last layer that left for y 60.
                if (FeatureOpeners* again = self.get())
                    (again->*closer)(false);
            });
    });
}

// As with the shell panels, `onClose` serves the placeholder alone; a real panel has to bring the
// lobby back through its opener.
void FeatureOpeners::showOwnPanel(engine::Node* panel, const QString& title, std::function<void()> onClose)
{
    if (panel)
        panel->setActive(true);
    else
        entry::showPlaceholderPanel(title, std::move(onClose));
}

// --- sliding openers ---

void FeatureOpeners::OpenFreeChip(bool open)
{
    if (!requireLogin())
        return;
    // Closing touches only the layers and cover buttons; it does not deactivate the panel.
    if (!open) {
        slideBack(kClosedPlace);
        return;
    }
    engine::Weak<FeatureOpeners> self(this);
    slideAway(kOpenPlace, [self] {
        if (FeatureOpeners* me = self.get())
            me->showOwnPanel(me->m_freeChipPanel.get(), QStringLiteral("NHẬN CHIP MIỄN PHÍ"), [self] {
                if (FeatureOpeners* again = self.get())
                    again->OpenFreeChip(false);
            });
    });
}

void FeatureOpeners::OpenChart(bool open)
{
    if (!open) {
        slideBack(kClosedPlace);
        return;
    }
    // Passes itself as the closer, so closing the placeholder comes back here with false and takes
    // the branch above.
    slideToShellPanel(kOpenPlace, kChartSlot, QStringLiteral("BẢNG XẾP HẠNG"), &FeatureOpeners::OpenChart);
}

void FeatureOpeners::OpenMoneyTransfer(bool open)
{
    if (!requireLogin())
        return;
    if (!open) {
        slideBack(kClosedPlaceLow);
        return;
    }
    slideToShellPanel(kOpenPlaceLow, kMoneyTransferSlot, QStringLiteral("CHUYỂN TIỀN"), &FeatureOpeners::OpenMoneyTransfer);
}

void FeatureOpeners::OpenRecharge(bool open)
{
    if (!requireLogin())
        return;
    if (!open) {
        slideBack(kClosedPlaceLow);
        return;
    }
    slideToShellPanel(kOpenPlaceLow, kRechargeSlot, QStringLiteral("NẠP TIỀN"), &FeatureOpeners::OpenRecharge);
}

void FeatureOpeners::OpenExchange(bool)
{
    if (!requireLogin())
        return;
    // Always opens; the prize-exchange panel closes through OpenRecharge(false).
    slideToShellPanel(kOpenPlaceLow, kExchangeSlot, QStringLiteral("ĐỔI THƯỞNG"), &FeatureOpeners::OpenRecharge);
}

// Uses the same slot and closer as OpenRecharge. The flag is set only after the slide, just before
// the panel is activated, so a refused login leaves it unchanged.
void FeatureOpeners::OpenGiftCode()
{
    if (!requireLogin())
        return;
    // The recharge panel reads the flag to open at its gift-code page.
    slideToShellPanel(kOpenPlaceLow, kRechargeSlot, QStringLiteral("NẠP TIỀN"), &FeatureOpeners::OpenRecharge,
                      [] { services::AppState::instance().rechargeOpensGift = true; });
}

// --- forwarding openers ---

void FeatureOpeners::OpenChat()
{
    if (!requireLogin())
        return;
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->OpenChat();
    else
        entry::showPlaceholderPanel(QStringLiteral("CHAT"));
}

// Opens a private conversation with the user "admin" instead of the general chat.
void FeatureOpeners::OpenReply()
{
    if (!requireLogin())
        return;
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->showPmPanel(QStringLiteral("admin"), QStringLiteral("PHẢN HỒI, GÓP Ý"));
    else
        entry::showPlaceholderPanel(QStringLiteral("PHẢN HỒI, GÓP Ý"));
}

void FeatureOpeners::OpenNoti()
{
    if (!requireLogin())
        return;
    // The layers stay in place here; only the cover buttons are hidden.
    setCoverButtons(false, true);
    if (entry::EventPanel* events = entry::EventPanel::instance())
        events->OpenNoti(true);
    else
        entry::showPlaceholderPanel(QStringLiteral("THÔNG BÁO"));
}

void FeatureOpeners::OpenInbox()
{
    if (!requireLogin())
        return;
    // The events button stays as it is.
    setCoverButtons(false, false);
    // The closing callback captures nothing and so needs no weak reference. It restores just the
    // shortcut, matching what was hidden above.
    showOwnPanel(m_inboxPanel.get(), QStringLiteral("HỘP THƯ"), [] { setCoverButtons(true, false); });
}

void FeatureOpeners::ShowSettingPanel(bool show)
{
    // With false nothing happens, not even the login check.
    if (!show || !requireLogin())
        return;
    // The lobby was not moved, so there is nothing to undo on close and the callback is empty.
    showShellPanel(kSettingsSlot, QStringLiteral("CÀI ĐẶT"), {});
}

void FeatureOpeners::OpenFanPage()
{
    if (!requireLogin())
        return;
    // The address is a setting; only a web page is handed to the browser.
    ui::openLinkAddress(fanPageAddress());
}

void FeatureOpeners::OpenTaiXiu()
{
    openWindow(&entry::WindowOpeners::OpenTaiXiu);
}

void FeatureOpeners::OpenBauCua()
{
    openWindow(&entry::WindowOpeners::OpenFeast);
}

void FeatureOpeners::OpenMiniPoker()
{
    openWindow(&entry::WindowOpeners::OpenMiniPocker);
}

void FeatureOpeners::OpenLuckyWheel()
{
    openWindow(&entry::WindowOpeners::OpenLuckyWheel);
}

void FeatureOpeners::OpenSlotZombie()
{
    openWindow(&entry::WindowOpeners::OpenZombieSlot);
}

void FeatureOpeners::OpenSlot3x3()
{
    openWindow(&entry::WindowOpeners::OpenMiniGame3X3);
}

void FeatureOpeners::OpenSlotOneLine()
{
    openWindow(&entry::WindowOpeners::OpenSlotOneLine);
}

// Follows the same order as openWindow, but picks the window by key at run time instead of by a
// member pointer.
void FeatureOpeners::OpenMiniGame(const QString& gameKey)
{
    if (requireLogin())
        if (entry::WindowOpeners* w = windows())
            w->open(gameKey);
}

void FeatureOpeners::OpenPlayerInfo(bool)
{
    // The profile screen belongs to a later subsystem.
    entry::showPlaceholderPanel(QStringLiteral("THÔNG TIN CÁ NHÂN"));
}

} // namespace lobby
