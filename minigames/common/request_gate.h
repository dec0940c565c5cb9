#pragma once

#include "core/net/packet_handler.h"
#include "engine/object.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

namespace minigames {

// A bet window's requests, one per command at a time: while one is out the window's controls
// are locked, and the reply or the refusal unlocks them. A reply to a request the window has
// since let go of (closed, or a new round) is stale and dropped. Bound to the window: its
// handlers never run once the owner is gone.
//
//   m_gate.send(frame, "TAIXIU.BET", [this](auto& in) { ... }, [this](const QString&) { ... });
class RequestGate {
public:
    using Ticket = quint64;
    // `onLock` hears each change of the lock (true: locked).
    explicit RequestGate(const engine::Object* owner, std::function<void(bool locked)> onLock = {});

    // The bookkeeping alone: a ticket for a request of `command`, 0 when one is out already.
    Ticket open(const QString& command);
    // The reply or refusal of `ticket` came: true when it is still the one out (and now closed).
    bool close(const QString& command, Ticket ticket);
    bool inFlight(const QString& command) const { return m_out.count(command) != 0; }
    bool locked() const { return !m_out.empty(); }
    // Lets go of every request out: their replies, when they come, are dropped.
    void reset();

    // Sends `frame` through the connection unless a request of `command` is out; false then, or
    // without a connection. The refusal hears the server's text after the player was shown it.
    bool send(const QByteArray& frame, const QString& command, net::PacketHandler onReply,
              net::ErrorHandler onRefused = {});

private:
    void lockChanged(bool wasLocked);

    const engine::Object* m_owner;
    std::function<void(bool)> m_onLock;
    std::map<QString, Ticket> m_out;
    Ticket m_last = 0;
};

} // namespace minigames
