#pragma once

#include "core/net/handler_tables.h"
#include "core/net/socket_state.h"

#include <QString>
#include <memory>

namespace net {

// What a request still waiting for its reply hears when its connection ends.
inline const QString kConnectionLostText = QStringLiteral("Mất kết nối, vui lòng thử lại.");
// What the disconnect panel says when the server's certificate was refused.
inline const QString kInsecureConnectionText = QStringLiteral("Kết nối không an toàn, vui lòng thử lại sau.");

// Main thread: gives the connection of this socket up (the error step, a malformed frame,
// an unexpected close). Stops the silence counter, clears `connected` unless another
// connection is current, fails the requests still waiting and opens the disconnect panel. A
// socket that is already retired is stale: it must not touch the current connection's flag or
// panel, so nothing happens.
void EndConnection(const std::shared_ptr<SocketState>& state, HandlerTables& tables, const QString& why);

// Main thread: the closed step, for a close the client reported.
void ConnectionClosed(const std::shared_ptr<SocketState>& state, HandlerTables& tables);

// Main thread: every request still waiting for a reply on this connection gets its error
// handler called once (queued, so it runs after the caller's own step); none will get a reply.
void FailWaitingReplies(HandlerTables& tables);
// The same for one request whose reply can no longer come.
void FailReply(HandlerRef entry);

} // namespace net
