#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "entry/shell_slot_numbers.h"

#include <QPointF>
#include <QString>
#include <array>
#include <functional>

namespace engine {
class Node;
}

namespace lobby {

// The lobby's feature panel openers, called by the scene's buttons and by other lobby parts.
// Every opener except OpenChart, OpenPlayerInfo, openRechareValue and the empty ones opens the
// login form instead when the player is not logged in. Panels whose subsystem is not built yet
// open as placeholders. None sends a request of its own.
class FeatureOpeners : public engine::Component {
public:
    struct Parts {
        // The four lobby layers that slide away while a large panel is open.
        std::array<engine::Node*, 4> layers{};
        engine::Node* inboxPanel = nullptr;    // null: a placeholder
        engine::Node* freeChipPanel = nullptr; // null: a placeholder
    };
    static constexpr double kSlideSeconds = 0.5;
    // Shell slots of `loadingGojList`.
    static constexpr int kShortcutSlot = entry::shellslot::kFloatingShortcut;
    static constexpr int kEventsButtonSlot = entry::shellslot::kEventsButton;
    static constexpr int kRechargeSlot = entry::shellslot::kRechargeWindow;
    static constexpr int kExchangeSlot = 12;
    static constexpr int kSettingsSlot = entry::shellslot::kSettingsPanel;
    static constexpr int kChartSlot = 24;
    static constexpr int kMoneyTransferSlot = 28;

    explicit FeatureOpeners(const Parts& parts);

    static FeatureOpeners* instance();

    // Sliding openers: true opens, false slides the lobby back.
    void OpenFreeChip(bool open);
    void OpenChart(bool open);
    void OpenMoneyTransfer(bool open);
    void OpenRecharge(bool open);
    void OpenExchange(bool open);
    void OpenGiftCode();

    // Forwarding openers.
    void OpenChat();
    void OpenReply();
    void OpenNoti();
    void OpenInbox();
    void ShowSettingPanel(bool show);
    void OpenFanPage();
    void OpenTaiXiu();
    void OpenBauCua();
    void OpenMiniPoker();
    void OpenLuckyWheel();
    void OpenSlotZombie();
    void OpenSlot3x3();
    void OpenSlotOneLine();
    // The window of any catalog game that has one, by its game key (login first).
    void OpenMiniGame(const QString& gameKey);

    // Without a login check.
    void OpenPlayerInfo(bool unused);
    void openRechareValue(bool flag) { m_rechargeValueFlag = flag; }
    bool rechargeValueFlag() const { return m_rechargeValueFlag; }
    void showTaiXiu() {}
    void showVUrid() {}
    void showDapTrung() {}

    // Clear: the login form is opened and false returned.
    static bool requireLogin();

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Hides the shortcut (and the events button while the event runs), slides the layers
    // away, then shows the panel.
    void slideAway(QPointF lastLayerPlace, std::function<void()> showPanel);
    void slideBack(QPointF lastLayerPlace);
    // The shell panel in `slot`, or a placeholder titled `title` that slides back on close.
    void showShellPanel(int slot, const QString& title, std::function<void()> onClose);
    // Slides the lobby away, then shows the shell's panel; closing it runs `closer`(false).
    void slideToShellPanel(QPointF lastLayerPlace, int slot, const QString& title,
                           void (FeatureOpeners::*closer)(bool), std::function<void()> beforeShow = {});
    void showOwnPanel(engine::Node* panel, const QString& title, std::function<void()> onClose);

    std::array<engine::Weak<engine::Node>, 4> m_layers;
    engine::Weak<engine::Node> m_inboxPanel;
    engine::Weak<engine::Node> m_freeChipPanel;
    bool m_rechargeValueFlag = false;
};

} // namespace lobby
