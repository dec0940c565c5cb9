#pragma once

#include "engine/component.h"
#include "entry/shell_slot_numbers.h"

namespace entry {

struct ShellSlots;

// The way into recharging: a player who is not logged in gets the login form instead, and
// the lobby's floating shortcut and events button make room for the recharge window.
class RechargeEntry : public engine::Component {
public:
    // The `loadingGojList` slots this touches.
    enum Slot {
        RechargeWindow = shellslot::kRechargeWindow,
        RechargeBackdrop = 8,
        FloatingShortcut = shellslot::kFloatingShortcut,
        EventsButton = shellslot::kEventsButton,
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
