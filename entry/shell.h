#pragma once

#include "core/net/shell_port.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "entry/loaded_bundle.h"
#include "entry/shell_layout.h"
#include "entry/shell_slots.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace engine {
class Node;
}

namespace entry {

// The persistent shell: the one screen object that lives across scene loads. It owns the
// shared overlay (its own dialogs, spinner and disconnect panel, and a layer for every other
// area's panels), the slot registries through which every screen addresses them, and the
// connection's silence watchdog. The first one created becomes the single instance and the
// connection's shell port; a later one destroys itself at once.
class LoadingControl : public engine::Component, public net::ShellPort, public ShellSlots {
public:
    // Past this many seconds without an answer the connection counts as lost.
    static constexpr double kSilenceLimitSeconds = 300;
    static constexpr double kCoverSeconds = 0.5;
    static constexpr int kBundleSlots = 5;

    // Chat channels and table broadcast kinds.
    static constexpr int CHANNEL_GROUP = 0;
    static constexpr int CHANNEL_GENERAL = 1;
    static constexpr int CHANNEL_TABLE = 4;
    static constexpr int CHANNEL_PRIVATE = 5;
    static constexpr int TYPE_EMOTICON = 1;
    static constexpr int TYPE_QUICK_MESSAGE = 2;

    static LoadingControl* instance();
    // Adds a shell node under `root` (the scene "Main" does) and returns the single shell: a
    // shell created while one exists destroys itself, and the first one stays.
    static LoadingControl* create(engine::Node& root);

    // The eight quick-message phrases of a game key; empty for a key without any.
    static QStringList quickMessages(const QString& gameKey);

    // Waits 0.5 s, then hides the loading cover. A screen runs it on itself, so that it ends
    // with that screen: engine->routines().start(screen, LoadingControl::_start()).
    static engine::Routine _start();

    const ShellLayout& layout() const { return m_layout; }
    // The layer of the mini-game windows: above the scene, below the other areas' panels and
    // every dialog. Its last child draws on top.
    engine::Node* miniGameLayer() const { return m_layout.miniGames; }

    // [0]: the preference "mute" is 1; [1]: "mute_bg" is 1. Set at start-up.
    std::array<bool, 2> mute{};
    // Content bundles the lobby loaded; slots 0 and 1 are unloaded by the restart.
    std::array<std::unique_ptr<LoadedBundle>, kBundleSlots> asbs;
    bool bandInvitation = false; // the player refuses table invitations
    QString countryCode;

    // Set by the lobby: its phone-verification offer. Until then the shell's own is used.
    std::function<void()> phoneVerificationOffer;
    // Set by the window openers: opens (true) or closes the recharge screen.
    std::function<void(bool open)> rechargeSceneOpener;

    // --- net::ShellPort ---
    double silenceCounter() const override { return m_currMessTime; }
    void startSilenceCount() override { m_currMessTime = 0; }
    void stopSilenceCount() override { m_currMessTime = -1; }
    void showProcessing(bool show) override;
    void showError(const QString& text) override;
    void showError2(const QString& text) override;
    void showDisconnectPanel(bool show) override;
    void setDisconnectText(const QString& text) override;
    void hideLoadingCover() override;
    void showConfirmDialog(const QString& text, std::function<void()> onConfirm) override;
    void closeConfirmDialog() override;
    void notEnoughChip(const QString& text) override;
    void showQuestion(const QString& text, std::function<void()> action) override;
    bool isLandscapeLeft() const override;
    QString avatarLoadingSprite() const override;
    QString avatarFallbackSprite() const override;
    QString builtInAvatarSprite(int index) const override;

    // --- the shared dialogs ---
    void showErrorPanel(bool show);
    void showErrorPanel2(bool show);
    void showCheckVer(const QString& text);
    void showCheckVerPanel(bool show);
    void closeCheckVerPanel();
    void showCheckVer2(const QString& text);
    void showCheckVerPanel2(bool show);
    void closeCheckVerPanel2();
    // The confirm dialog with an "OK" button whose action offers the phone verification
    // (or, for a verified phone, the recharge screen); clears the pending not-enough message.
    void _showNotEnoughMoney(const QString& text);
    // Hides the question dialog.
    void CloseConfirm();
    // Has no effect.
    void showBlackPanel(bool show);

    // Puts the loading cover up again, for a screen that loads behind it.
    void showLoadingCover();
    // Sets the silence counter as if that many seconds had passed without an answer (-1 stops
    // it), for the tests and the fuzz world; the connection only starts and stops it.
    void setSilenceCounter(double seconds) { m_currMessTime = seconds; }

protected:
    void awake() override;
    void start() override;
    void update(double dt) override;
    void onDestroy() override;

private:
    void fillSlots();
    void bindButtons();
    void startPushService();
    void readSoundSwitches();
    void watchSilence(double dt);
    void bringToFront();
    void popPanel(engine::Node* panel, bool show);
    void writeText(int textSlot, const QString& text);
    void onNotEnoughMoneyConfirm();
    void restart();
    void unloadBundles();

    ShellLayout m_layout;
    // Seconds since the last message while a reply is awaited; -1 when not counting.
    double m_currMessTime = -1;
    bool m_duplicate = false;
    bool m_ownsSceneListener = false;
};

} // namespace entry
