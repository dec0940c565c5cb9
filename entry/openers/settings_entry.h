#pragma once

#include "engine/component.h"
#include "entry/shell_slot_numbers.h"

namespace protocol {
class InPacket;
}

namespace entry {

class LoadingControl;

// The settings panel's entry, the two settings the shell keeps (the sound flags, on the shell,
// and the frame rate) and the VIP button that the server switches on or off.
class SettingsEntry : public engine::Component {
public:
    enum Slot {
        SettingPanel = 17,
        VipButton = shellslot::kVipButton,
    };
    // `ldTextList` slot of the VIP button's caption.
    static constexpr int kVipCaption = 17;

    static SettingsEntry* instance();

    explicit SettingsEntry(LoadingControl& shell) : m_shell(shell) {}

    void openSettingPanel();
    // Sets the shell's `mute` flag: index 0 the one read from "mute", 1 the background-music
    // one read from "mute_bg". The preference store is not written here.
    void ChangeSound(int index, bool value);
    // The frame rate the application aims at; 0 or less leaves it to the frame loop.
    void changeVisibility(int framesPerSecond);
    int targetFrameRate() const { return m_targetFrameRate; }
    // Asks the server whether to show the VIP button, and with which caption.
    void checkVipButton();
    void changeMiniGamePot(const QString&, int) {}
    // Logs a random whole number from 0 to 2.
    void test(int unused);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onVipReply(protocol::InPacket& reply);

    LoadingControl& m_shell;
    int m_targetFrameRate = 0;
};

} // namespace entry
