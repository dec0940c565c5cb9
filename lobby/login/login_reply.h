#pragma once

#include "core/protocol/in_packet.h"

#include <QString>
#include <cstdint>

namespace lobby {

// The fields of a successful login reply. Every field is read before anything changes, so
// a short reply (which throws) leaves the player as they were.
struct LoginReply {
    std::int64_t userId = 0;
    QString loginName;
    QString text1;
    QString text2;
    std::int32_t unreadCount = 0; // only in the user-name and social replies

    // "LOGIN_EX" and "LOGIN_NEW".
    static LoginReply readLogin(protocol::InPacket& reply);
    // "LOGIN_NOW".
    static LoginReply readQuickLogin(protocol::InPacket& reply);
    // Writes the player's identity into the app state and marks them logged in.
    void store() const;
};

} // namespace lobby
