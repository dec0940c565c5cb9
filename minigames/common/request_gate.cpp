/*
 * Hands out numbered tickets for requests, one per command at a time, and matches each answer to
 * its ticket before passing it on. `send` opens a ticket, and the reply and refusal handlers close
 * it; when the ticket no longer stands in `m_out`, they return without calling the window. The
 * lock is not stored: it follows from `m_out` being non-empty.
 */
#include "minigames/common/request_gate.h"

#include "core/net/server_connection.h"
#include "minigames/common/minigames_log.h"

namespace minigames {

RequestGate::RequestGate(const engine::Object* owner, std::function<void(bool)> onLock)
    : m_owner(owner), m_onLock(std::move(onLock))
{
}

RequestGate::Ticket RequestGate::open(const QString& command)
{
    if (inFlight(command))
        return 0;
    const bool was = locked();
    // The count goes on across `reset`, so an old reply can't pass for a newer one: with ticket 1
    // let go and 2 out for the same command, closing 1 returns false. Counting up first keeps 0
    // free for "no ticket".
    const Ticket ticket = ++m_last;
    m_out[command] = ticket;
    lockChanged(was);
    return ticket;
}

bool RequestGate::close(const QString& command, Ticket ticket)
{
    const auto it = m_out.find(command);
    if (ticket == 0 || it == m_out.end() || it->second != ticket)
        return false;
    const bool was = locked();
    m_out.erase(it);
    lockChanged(was);
    return true;
}

void RequestGate::reset()
{
    const bool was = locked();
    m_out.clear();
    lockChanged(was);
}

void RequestGate::lockChanged(bool wasLocked)
{
    // A second command going out while another is out leaves the lock as it was, so nothing is
    // told.
    if (wasLocked != locked() && m_onLock)
        m_onLock(locked());
}

bool RequestGate::send(const QByteArray& frame, const QString& command, net::PacketHandler onReply,
                       net::ErrorHandler onRefused)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcMiniGames) << "request: no connection for" << command;
        return false;
    }
    const Ticket ticket = open(command);
    if (!ticket) {
        qCDebug(lcMiniGames) << "request:" << command << "already out";
        return false;
    }
    auto reply = [this, command, ticket, onReply = std::move(onReply)](protocol::InPacket& in) {
        // Closed before `onReply` runs, so that handler can already send the same command again.
        if (!close(command, ticket)) {
            qCDebug(lcMiniGames) << "request: stale reply of" << command << "dropped";
            return;
        }
        if (onReply)
            onReply(in);
    };
    auto refused = [this, command, ticket, onRefused = std::move(onRefused)](const QString& text) {
        if (!close(command, ticket))
            return;
        if (onRefused)
            onRefused(text);
    };
    connection->request(frame, std::move(reply), {.owner = m_owner, .onError = std::move(refused)});
    return true;
}

} // namespace minigames
