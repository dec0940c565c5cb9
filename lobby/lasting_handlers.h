#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace protocol {
class InPacket;
}

namespace lobby {

// The lobby's lasting handlers: they serve the whole run, also while a game scene is shown,
// and use no lobby object (the pot handler reaches the lobby only through the live pot panel).
// Registering again replaces the earlier ones, so each lobby registers them once more.
class LastingHandlers {
public:
    LastingHandlers() = delete;

    // The seven commands, in their registration order.
    static const QStringList& commands();

    // "BALANCE_CHANGED", "GAME.EXIT", "MINIGAME.POT_CHANGED", "NOTIFY_ALL", "CHAT.MSG",
    // "ALERT" and "INVITE", each removed first and then added. Needs a current connection.
    static void registerLobbyHandlers();
    // "PM.UNREAD", removed first and then added.
    static void registerUnread();

    // Where screens not built into the lobby take their part; each stays unset (the frame is
    // read and dropped) until that screen sets it, and is cleared with null.
    using InviteSink = std::function<void(int betIndex, int zoneId, int tableId, const QString& password)>;
    using UnreadSink = std::function<void(std::int32_t count)>;
    using ProfileBalanceSink = std::function<void(std::int64_t chip, std::int64_t second)>;
    // The table list sets it while it exists.
    static void setInviteSink(InviteSink sink);
    // The lobby sets it to its unread badge.
    static void setUnreadSink(UnreadSink sink);
    // The profile screen sets it while it exists.
    static void setProfileBalanceSink(ProfileBalanceSink sink);

    static void onBalanceChanged(protocol::InPacket& frame);
    static void onGameExit(protocol::InPacket& frame);
    static void onNotifyAll(protocol::InPacket& frame);
    static void onChatMessage(protocol::InPacket& frame);
    static void onAlert(protocol::InPacket& frame);
    static void onInvite(protocol::InPacket& frame);
    static void onUnreadMessages(protocol::InPacket& frame);
};

} // namespace lobby
