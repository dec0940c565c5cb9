#pragma once

#include <cstdint>

namespace protocol {
class InPacket;
}

namespace lobby {

// The chain the profile reply starts: the player's profile is stored, then the bonus and VIP
// buttons, the invitation switch, the header, the jackpot-event lights, the headlines, the
// pots, and the unread count registered before the event count is asked for.
class AfterLoginRequests {
public:
    AfterLoginRequests() = delete;

    // The reply handler of "PLAYER_PROFILE".
    static void onPlayerProfile(protocol::InPacket& reply);
    // "MINIGAME.GET_POT_ALL", answered into the live pot panel.
    static void requestLobbyPots();
    // "PM.UNREAD" replaced, then "EVENT.LIST" sent.
    static void registerUnreadAndEvents();
    static void onEventCount(protocol::InPacket& reply);
    // Below 1 hides the live lobby's unread badge; otherwise it reads "1+".
    static void showUnreadBadge(std::int32_t count);
};

} // namespace lobby
