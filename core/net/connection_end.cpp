/*
 * Gives up a server connection and settles what depended on it. An unexpected close passes through
 * ConnectionClosed to EndConnection, which then hands the waiting one-shot entries to FailReply by
 * way of FailWaitingReplies. The socket's retired flag, shared by these steps, lets the ending run
 * once.
 */
#include "core/net/connection_end.h"

#include "core/net/game_socket.h"
#include "core/net/log_hook.h"
#include "core/net/loom.h"
#include "core/net/server_connection.h"
#include "core/net/silence_count.h"
#include "core/services/shell_dialogs.h"

namespace net {

void EndConnection(const std::shared_ptr<SocketState>& state, HandlerTables& tables, const QString& why)
{
    // Tests and sets in one atomic step, so a second report for the same socket, such as an error
    // followed by its close, stops here.
    if (state->retired.exchange(true))
        return;
    Utils::Log(why, QStringLiteral("red"));
    StopSilenceCount();
    ServerConnection* current = ServerConnection::Current();
    if (!current || current->GetSocket().State() == state)
        ServerConnection::setConnected(false);
    FailWaitingReplies(tables);
    Utils::ShowDisconnect(state->insecure ? kInsecureConnectionText : kConnectionLostText);
}

void ConnectionClosed(const std::shared_ptr<SocketState>& state, HandlerTables& tables)
{
    // Close() and replaced sockets end quietly.
    if (state->retired || state->closedByClient)
        return;
    EndConnection(state, tables, QStringLiteral("CONNECT FAILED! FROM WS CL"));
}

void FailWaitingReplies(HandlerTables& tables)
{
    for (HandlerRef& entry : tables.TakeAllOneShots())
        FailReply(std::move(entry));
}

void FailReply(HandlerRef entry)
{
    if (!entry)
        return;
    // The owner is checked when the queued action runs, as it may go away in the meantime.
    Loom::QueueOnMainThread([entry = std::move(entry)] {
        if (entry->onError && !entry->ownerGone())
            entry->onError(kConnectionLostText);
    });
}

} // namespace net
