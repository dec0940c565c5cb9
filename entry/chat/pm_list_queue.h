#pragma once

#include "core/net/packet_handler.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace engine {
class Object;
}
namespace net {
class ServerConnection;
}

namespace entry {

// "PM.LIST" asks for both the conversations and a partner's messages. One is on the wire at a
// time and only the latest ask made meanwhile goes when the reply (or its error) comes: quick
// clicks through partners cost one request each, not a page for every partner passed.
class PmListQueue {
public:
    // The conversations outrank a page: a waiting conversation list is not replaced by one.
    enum class Kind { Messages = 0, Conversations = 1 };

    explicit PmListQueue(const engine::Object& owner) : m_owner(&owner) {}

    // `build` runs when the request leaves, so it reads the list as it is then.
    void ask(Kind kind, std::function<QByteArray()> build, net::PacketHandler onReply);
    // A request is on the wire of the current connection (one sent on a connection that has
    // since been replaced will never be answered).
    bool busy() const;

private:
    struct Ask {
        Kind kind;
        std::function<QByteArray()> build;
        net::PacketHandler onReply;
    };

    void send(Ask ask);
    // The reply or the error came: the waiting ask, if any, goes now.
    void settled();

    const engine::Object* m_owner;
    bool m_busy = false;
    const net::ServerConnection* m_sentOn = nullptr; // compared only, never used
    std::optional<Ask> m_waiting;
};

} // namespace entry
