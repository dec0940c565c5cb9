#pragma once

#include "engine/component.h"

namespace entry {

struct ShellSlots;

// The way into recharging: a player who is not logged in gets the login form instead, and
// the lobby's floating shortcut and events button make room for the recharge window.
class RechargeEntry : public engine::Component {
public:
    // The `loadingGojList` slots this touches.
    enum Slot {
        RechargeWindow = 7,
        RechargeBackdrop = 8,
        FloatingShortcut = 21,
        EventsButton = 29,
    };
    static constexpr double kFadeSeconds = 0.25;

    static RechargeEntry* instance();

    explicit RechargeEntry(ShellSlots& shellSlots) : m_slots(shellSlots) {}

    void showRechargeScene(bool open);
    void OpenRecharge(bool open);
    // Fades the backdrop in, opens the recharge window and fades the backdrop out again.
    void showRecharge(bool unused);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void openLoginForm();
    void setActive(int slot, bool on);

    ShellSlots& m_slots;
};

} // namespace entry
