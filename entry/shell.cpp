/*
 * Runs the shell from its first frame to a restart. Waking claims the single instance, builds the
 * overlay, fills the slots and only then becomes the connection's shell port; starting loads the
 * lobby. From then on, calls through the port write a text into a slot and pop the matching panel,
 * while each frame turns the spinner and counts the silence. Closing the disconnect panel tears
 * the run down and loads the scene "Main". Anything shown here first moves the shell over the
 * scene, and much of it is reached through the slot lists, where an empty slot is skipped.
 */
#include "entry/shell.h"

#include "core/net/log_hook.h"
#include "core/net/server_connection.h"
#include "core/services/shell_dialogs.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "core/services/sound_switches.h"
#include "engine/engine.h"
#include "engine/panel_pop.h"
#include "engine/preferences.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/dialog_anim.h"
#include "entry/loading_ui_panel.h"
#include "entry/quick_messages.h"
#include "entry/quit_flags.h"
#include "entry/screen_orientation.h"
#include "entry/shell_log.h"
#include "entry/shell_parts.h"
#include "entry/shell_restart.h"
#include "entry/shell_settings.h"
#include "entry/shell_style.h"
#include "entry/status_layouts.h"
#include "entry/verification_offer.h"
#include "platform/services.h"

namespace entry {

namespace {
// One shell at a time: awake claims this, and both onDestroy and restart give it up.
engine::SingleLive<LoadingControl, engine::Newcomer::DestroysItsNode> s_live;
constexpr double kSpinnerDegreesPerSecond = 300;

// Slots of the shell's own panels.
constexpr int kErrorPanel = 5;
constexpr int kErrorPanel2 = 23;
constexpr int kDisconnectPanel = 10;
constexpr int kStartLayer = 31;
constexpr int kCheckVerPanel = 42;
constexpr int kCheckVerPanel2 = 43;
// Text slots index ldTextList and the button slot indexes ldBtns, so their numbers may coincide
// with panel slots without clashing.
constexpr int kErrorText = 0;
constexpr int kErrorText2 = 12;
constexpr int kQuestionText = 11;
constexpr int kCheckVerText = 15;
constexpr int kCheckVerText2 = 16;
constexpr int kQuestionButton = 1;
} // namespace

LoadingControl* LoadingControl::instance()
{
    return s_live.get();
}

LoadingControl* LoadingControl::create(engine::Node& root)
{
    root.createChild(QStringLiteral("LoadingControl"))->addComponent<LoadingControl>();
    return instance();
}

QStringList LoadingControl::quickMessages(const QString& gameKey)
{
    return QuickMessages::forGame(gameKey);
}

// Static and free of any shell state, so it can run on whichever screen starts it. Unlike
// hideLoadingCover, it leaves the cover's text alone.
engine::Routine LoadingControl::_start()
{
    co_await engine::WaitSeconds{kCoverSeconds};
    LoadingUIPanel::Hide();
}

void LoadingControl::awake()
{
    // A refused claim leaves the layout unbuilt and no listener or port set; m_duplicate then
    // makes start return before it touches the layout.
    if (!s_live.claim(this)) {
        m_duplicate = true;
        return;
    }
    node()->setKeepOnLoad(true);
    AvatarArt::registerPainters();
    m_layout = buildShellLayout(node());
    // The order matters: the slots and the click handlers take their nodes from m_layout, and the
    // other areas' builders are handed a shell whose own slots are already filled.
    fillSlots();
    bindButtons();
    // Every other area adds its panels above the mini-game windows and below the dialogs.
    buildShellParts(*m_layout.areas, *this);
    net::setShellPort(this);
    // A scene loaded later adds its nodes above ours; the shell's panels must stay on top.
    engine::Weak<LoadingControl> self(this);
    // Held weakly because the listener sits in the scene list and could be called after this shell
    // has gone.
    engine()->scenes().setLoadedListener([self](const QString&) {
        if (LoadingControl* shell = self.get())
            shell->bringToFront();
    });
    m_ownsSceneListener = true;
}

void LoadingControl::fillSlots()
{
    const ShellLayout& l = m_layout;
    loadingGojList.set(kErrorPanel, l.errorPanel);
    loadingGojList.set(kErrorPanel2, l.errorPanel2);
    loadingGojList.set(kDisconnectPanel, l.disconnectPanel);
    loadingGojList.set(kStartLayer, l.startLayer);
    loadingGojList.set(kCheckVerPanel, l.checkVerPanel);
    loadingGojList.set(kCheckVerPanel2, l.checkVerPanel2);
    // The version-check buttons: update (landscape, portrait), then close.
    loadingGojList.set(40, l.checkVerUpdate->node());
    loadingGojList.set(41, l.checkVerUpdate2->node());
    loadingGojList.set(44, l.checkVerClose->node());
    loadingGojList.set(45, l.checkVerClose2->node());
    ldTextList.set(kErrorText, l.errorText);
    ldTextList.set(kErrorText2, l.errorText2);
    ldTextList.set(kQuestionText, l.questionText);
    ldTextList.set(kCheckVerText, l.checkVerText);
    ldTextList.set(kCheckVerText2, l.checkVerText2);
    ldTextList.set(shellslot::kLoadingText, l.loadingText);
    ldBtns.set(kQuestionButton, l.questionButton);
    ldColorList.set(0, style::kErrorLabel);
    ldSpriteList.set(0, AvatarArt::loadingSprite());
    ldSpriteList.set(1, AvatarArt::fallbackSprite());
}

void LoadingControl::bindButtons()
{
    // The OK and close buttons only hide their own panel. The disconnect button is the exception:
    // passing false there restarts the game.
    m_layout.errorOk->addOnClick([this] { showErrorPanel(false); });
    m_layout.errorOk2->addOnClick([this] { showErrorPanel2(false); });
    m_layout.checkVerClose->addOnClick([this] { closeCheckVerPanel(); });
    m_layout.checkVerClose2->addOnClick([this] { closeCheckVerPanel2(); });
    m_layout.disconnectButton->addOnClick([this] { showDisconnectPanel(false); });
    m_layout.confirmClose->addOnClick([this] { closeConfirmDialog(); });
    m_layout.questionClose->addOnClick([this] { CloseConfirm(); });
}

void LoadingControl::start()
{
    if (m_duplicate)
        return;
    // The overlay is put into its opening state before the lobby is loaded. A missing lobby scene
    // is logged, and the sound switches are still read.
    showProcessing(false);
    m_layout.vuaBaiDepPanel->setActive(false);
    if (engine::Node* layer = loadingGojList[kStartLayer])
        layer->setActive(true);
    startPushService();
    if (!engine()->scenes().load(QStringLiteral("Lobby")))
        qCWarning(lcShell).noquote() << QStringLiteral("no scene Lobby to start in");
    readSoundSwitches();
}

void LoadingControl::startPushService()
{
    platform::PushService& push = platform::services().push();
    // Opening a notification only brings the game to the front: nothing more to do.
    push.begin(ShellSettings::pushApplicationId(), [](const QString&) {});
    push.endSetUp();
    push.setInFocusDisplay(platform::PushService::InFocusDisplay::Notification);
}

void LoadingControl::readSoundSwitches()
{
    // A preference that was never stored reads as 0, which means not muted.
    mute = {engine::Preferences::getInt(QString::fromLatin1(services::SoundSwitches::kMuteKey), 0) == 1,
            engine::Preferences::getInt(QString::fromLatin1(services::SoundSwitches::kMuteBackgroundKey), 0) == 1};
    // A stored 2 is not "muted" above, yet switches the sound off: each is on only at 0.
    services::SoundSwitches::load(services::SoundManager::instance());
    services::SoundManager::playButtonClicks();
}

void LoadingControl::onDestroy()
{
    // A duplicate never set the listener, so its end must not clear the one the live shell
    // installed.
    if (m_ownsSceneListener && engine())
        engine()->scenes().setLoadedListener({});
    s_live.release(this);
    // Compared first, so that a shell ending late, after a new one has taken the port, does not
    // unhook the new one.
    if (net::shellPort() == this)
        net::setShellPort(nullptr);
}

void LoadingControl::update(double dt)
{
    // The spinner turns only while it is visible: 300 degrees a second is a full turn in 1.2 s, or
    // 6 degrees for a frame of 0.02 s.
    if (m_layout.processing->activeInHierarchy())
        m_layout.spinner->setRotation(m_layout.spinner->rotation() - dt * kSpinnerDegreesPerSecond);
    watchSilence(dt);
}

void LoadingControl::watchSilence(double dt)
{
    // The value -1 means not counting, so it is left alone here and stops at the limit test below.
    // A running count of 299.99 plus a frame of 0.02 gives 300.01 and passes the limit; exactly
    // 300 does not.
    if (m_currMessTime > -1)
        m_currMessTime += dt;
    if (m_currMessTime <= kSilenceLimitSeconds)
        return;
    // Stopped before the error is shown, or the next frame would report the same loss again.
    m_currMessTime = -1;
    // Clearing the flag also retires the socket, which closes it: whatever it still
    // delivers is ignored, and the next lobby builds a new connection.
    net::ServerConnection::setConnected(false);
    Utils::Log(QStringLiteral("CONNECT FAILED!"), QStringLiteral("red"));
    Utils::ShowError(QStringLiteral("Mất kết nối, vui lòng thử lại."), true);
}

void LoadingControl::bringToFront()
{
    node()->setAsLastSibling();
}

// Shared by the error, version and disconnect panels. Hiding acts only on a panel that is active,
// so closing one twice does not play the closing animation again.
void LoadingControl::popPanel(engine::Node* panel, bool show)
{
    if (!panel)
        return;
    if (show) {
        bringToFront();
        engine::panel::popIn(panel);
    } else if (panel->activeSelf()) {
        engine::panel::popOut(panel);
    }
}

// A slot without a label is skipped, and the panel is still shown by the caller.
void LoadingControl::writeText(int textSlot, const QString& text)
{
    if (engine::Text* label = ldTextList[textSlot])
        label->setText(text);
}

void LoadingControl::showProcessing(bool show)
{
    // Switched on and off at once, with no pop animation, and brought to the front each time it is
    // asked for.
    if (show) {
        bringToFront();
        m_layout.processing->setActive(true);
    } else if (m_layout.processing->activeSelf()) {
        m_layout.processing->setActive(false);
    }
}

// The text is written before the panel pops in, so the old message is not seen.
void LoadingControl::showError(const QString& text)
{
    writeText(kErrorText, text);
    showErrorPanel(true);
}

void LoadingControl::showErrorPanel(bool show)
{
    popPanel(loadingGojList[kErrorPanel], show);
}

void LoadingControl::showError2(const QString& text)
{
    writeText(kErrorText2, text);
    showErrorPanel2(true);
}

void LoadingControl::showErrorPanel2(bool show)
{
    popPanel(loadingGojList[kErrorPanel2], show);
}

void LoadingControl::showCheckVer(const QString& text)
{
    writeText(kCheckVerText, text);
    showCheckVerPanel(true);
}

void LoadingControl::showCheckVerPanel(bool show)
{
    popPanel(loadingGojList[kCheckVerPanel], show);
}

void LoadingControl::closeCheckVerPanel()
{
    popPanel(loadingGojList[kCheckVerPanel], false);
}

void LoadingControl::showCheckVer2(const QString& text)
{
    writeText(kCheckVerText2, text);
    showCheckVerPanel2(true);
}

void LoadingControl::showCheckVerPanel2(bool show)
{
    popPanel(loadingGojList[kCheckVerPanel2], show);
}

void LoadingControl::closeCheckVerPanel2()
{
    popPanel(loadingGojList[kCheckVerPanel2], false);
}

void LoadingControl::showDisconnectPanel(bool show)
{
    // Here false does not just hide the panel: it restarts the game, so call it only when the
    // player has accepted the loss of the session.
    if (!show) {
        restart();
        return;
    }
    // A connection may report its end while the shell is being torn down; popping a panel on a
    // dying node is avoided.
    if (!node()->isDestroying())
        popPanel(loadingGojList[kDisconnectPanel], true);
}

void LoadingControl::setDisconnectText(const QString& text)
{
    if (m_layout.disconnectText)
        m_layout.disconnectText->setText(text);
}

// Reached from the disconnect panel's button. Running work is stopped first, then the bundles, the
// state and the connection go, and the shell's own node is destroyed last because the steps before
// still use it.
void LoadingControl::restart()
{
    // Everything starts again from the scene "Main", which builds a new shell.
    engine::Engine* e = engine();
    engine::tween::killAll(); // without completing: nothing of the old run may go on
    e->routines().stopAll(this);
    e->routines().stopAll(node());
    unloadBundles();
    services::AppState::instance().resetAppState();
    // The next lobby finds no connection and builds a new one, with empty handler tables.
    dropConnection();
    // Given up before "Main" loads: while this shell held the claim, the new one would find itself
    // a duplicate. onDestroy repeats both releases for a shell that ends without a restart.
    s_live.release(this);
    if (net::shellPort() == this)
        net::setShellPort(nullptr);
    if (!e->scenes().load(QStringLiteral("Main")))
        qCWarning(lcShell).noquote() << QStringLiteral("no scene Main to restart in");
    node()->destroy();
}

void LoadingControl::unloadBundles()
{
    // Moving the pointer out empties the slot, so a bundle is unloaded once and freed at the end
    // of its turn. The slots from 2 up are not touched here.
    for (int slot : {0, 1})
        if (std::unique_ptr<LoadedBundle> bundle = std::move(asbs[size_t(slot)]))
            bundle->unload(true);
}

void LoadingControl::hideLoadingCover()
{
    LoadingUIPanel::Hide();
    // A game's name the lobby put there is for that one load only.
    if (m_layout.loadingText)
        m_layout.loadingText->setText(QString::fromUtf8(kLoadingCoverText));
}

void LoadingControl::showLoadingCover()
{
    m_layout.loadingCover->setActive(true);
}

void LoadingControl::showConfirmDialog(const QString& text, std::function<void()> onConfirm)
{
    // The old handler must go first, or one press would also run the action of an earlier dialog.
    // Pressing the button runs only onConfirm, so an action that wants the dialog closed has to
    // close it itself.
    m_layout.btnDoConfirm->clearOnClick();
    m_layout.btnDoConfirm->addOnClick(std::move(onConfirm));
    m_layout.confirmText->setText(text);
    bringToFront();
    m_layout.blackPanel->setActive(true);
    m_layout.confirmDialogAnim->play(QStringLiteral("DialogAnim"));
}

void LoadingControl::closeConfirmDialog()
{
    // The dark backdrop goes at once, while the dialog itself plays its closing animation.
    if (m_layout.blackPanel->activeSelf())
        m_layout.blackPanel->setActive(false);
    m_layout.confirmDialogAnim->play(QStringLiteral("DialogAnimRollBack"));
}

void LoadingControl::_showNotEnoughMoney(const QString& text)
{
    m_layout.btnDoConfirm->setCaption(QStringLiteral("OK"));
    // Cleared as the message goes up, so that the table list does not show it a second time.
    services::AppState::instance().pendingNotEnoughChip.clear();
    showConfirmDialog(text, [this] { onNotEnoughMoneyConfirm(); });
}

void LoadingControl::onNotEnoughMoneyConfirm()
{
    // An empty verifiedPhone leads to the verification offer, the lobby's own if it has set one;
    // otherwise the dialog closes and the recharge screen opens.
    if (services::AppState::instance().verifiedPhone.isEmpty()) {
        if (phoneVerificationOffer)
            phoneVerificationOffer();
        else
            VerificationOffer::open();
        return;
    }
    closeConfirmDialog();
    if (rechargeSceneOpener)
        rechargeSceneOpener(true);
    else
        qCWarning(lcShell).noquote() << QStringLiteral("no recharge screen to open");
}

void LoadingControl::notEnoughChip(const QString& text)
{
    // The table list shows it when it next starts; the table only learns to leave.
    services::AppState& state = services::AppState::instance();
    // Kept even when no game is current; in that case there is just no table to flag. A second
    // call before the message is shown replaces the first text.
    state.pendingNotEnoughChip = text;
    if (!state.currentGameKey.isEmpty())
        QuitFlags::flag(state.currentGameKey);
}

void LoadingControl::showQuestion(const QString& text, std::function<void()> action)
{
    // Without the button there is nothing to answer with, so the question is not shown and the
    // action is dropped.
    engine::Button* button = ldBtns[kQuestionButton];
    if (!button)
        return;
    writeText(kQuestionText, text);
    button->clearOnClick();
    button->addOnClick(std::move(action));
    // The button's parent is the box that pops in, and the box's parent is the layer that must be
    // active for it to be seen. CloseConfirm climbs the same two steps, so moving the button in
    // the tree breaks both.
    engine::Node* box = button->node()->parent();
    bringToFront();
    box->parent()->setActive(true);
    engine::panel::popIn(box);
}

void LoadingControl::CloseConfirm()
{
    // Hides the whole layer at once, without the pop-out animation; the action stays bound until
    // the next question replaces it.
    if (engine::Button* button = ldBtns[kQuestionButton])
        button->node()->parent()->parent()->setActive(false);
}

void LoadingControl::showBlackPanel(bool) {}

bool LoadingControl::isLandscapeLeft() const
{
    return screen::isLandscapeLeft();
}

QString LoadingControl::avatarLoadingSprite() const
{
    // Read from the slot filled at awake, so a sprite put into that slot later is what callers
    // get.
    return ldSpriteList[0];
}

QString LoadingControl::avatarFallbackSprite() const
{
    return ldSpriteList[1];
}

QString LoadingControl::builtInAvatarSprite(int index) const
{
    return AvatarArt::builtInSprite(index);
}

} // namespace entry
