/*
 * Sends one list request at a time and keeps at most one more waiting, which leaves when the reply
 * or error arrives.
 */
#include "entry/chat/pm_list_queue.h"

#include "core/net/server_connection.h"
#include "entry/chat/chat_requests.h"
#include "entry/shell_log.h"

namespace entry {

bool PmListQueue::busy() const
{
    return m_busy && m_sentOn == net::ServerConnection::Current();
}

void PmListQueue::ask(Kind kind, std::function<QByteArray()> build, net::PacketHandler onReply)
{
    if (!busy()) {
        send(Ask{kind, std::move(build), std::move(onReply)});
        return;
    }
    // A waiting conversation list turns a page away; otherwise the newer ask replaces the waiting
    // one.
    if (m_waiting && m_waiting->kind > kind) {
        qCDebug(lcShell).noquote() << QStringLiteral("PM.LIST: page not asked, the conversations are being reloaded");
        return;
    }
    m_waiting = Ask{kind, std::move(build), std::move(onReply)};
}

void PmListQueue::send(Ask ask)
{
    // The handlers are dropped with the owner, and the owner holds this queue.
    m_busy = ChatRequests::request(
        ask.build,
        [this, onReply = std::move(ask.onReply)](protocol::InPacket& reply) {
            // Cleared before the handler, which may ask again: a conversation reply selects a
            // partner, whose page leaves at once, and settled() then finds the queue busy.
            m_busy = false;
            onReply(reply);
            settled();
        },
        {.owner = m_owner, .onError = [this](const QString&) {
             m_busy = false;
             settled();
         }});
    m_sentOn = net::ServerConnection::Current();
}

void PmListQueue::settled()
{
    if (busy() || !m_waiting)
        return;
    Ask next = std::move(*m_waiting);
    // Emptied explicitly, since moving out leaves the optional filled.
    m_waiting.reset();
    send(std::move(next));
}

} // namespace entry
