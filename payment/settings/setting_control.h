#pragma once

#include "engine/component.h"
#include "entry/shell_slot_numbers.h"
#include "payment/settings/setting_layout.h"

#include <QString>
#include <functional>

namespace entry {
class LoadingControl;
}

namespace payment {

// The settings panel (the shell's `loadingGojList` slot 17). Shown, it reads "mute",
// "mute_bg" and "invite" (integers, 1 = set) into its switches and slides its body in; the
// switches act at once on the sound service and the shell, and Close stores them.
class SettingControl : public engine::Component {
public:
    static constexpr int kSlot = entry::shellslot::kSettingsPanel;
    static constexpr double kSlideSeconds = 0.25;
    // DoAction's number for the feedback box.
    static constexpr int kFeedbackAction = 10;

    SettingControl(entry::LoadingControl& shell, SettingLayout layout) : m_shell(shell), m_layout(layout) {}

    bool soundMuted() const { return m_soundMuted; }
    bool backgroundMuted() const { return m_backgroundMuted; }
    bool effectsFlag() const { return m_effectsFlag; }
    const SettingLayout& layout() const { return m_layout; }

    void changeSound();
    void changeB_gSound();
    void changeFx();
    void changeInvite();
    // Back to the scene "Main" with a new shell and no connection; the next lobby connects anew.
    void logout();
    void Close();
    void DoAction(int action);

protected:
    void awake() override;
    void onEnable() override;

private:
    void showSwitches();
    void bind(engine::Toggle* toggle, bool (SettingControl::*flag)() const, void (SettingControl::*flip)());

    entry::LoadingControl& m_shell;
    SettingLayout m_layout;
    bool m_soundMuted = false;
    bool m_backgroundMuted = false;
    bool m_effectsFlag = false;
};

} // namespace payment
