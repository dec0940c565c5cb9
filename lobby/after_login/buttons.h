#pragma once

namespace protocol {
class InPacket;
}

namespace lobby {

// The profile reply's first steps: the bonus buttons, the shell's VIP button and the
// player's invitation switch.
class AfterLoginButtons {
public:
    AfterLoginButtons() = delete;

    // "BONUS_BUTTON.SHOW" with the product tag, the application's version and the shell's
    // country code.
    static void checkShowButton();
    // A 1 shows money transfer (first) or prize exchange (second); nothing is hidden here.
    static void onBonusButtons(protocol::InPacket& reply);
    // The shell asks whether to show its VIP button.
    static void checkVipButton();
    // The shell refuses table invitations when the preference "invite" is 1.
    static void readInvitePreference();
};

} // namespace lobby
