#pragma once

#include "core/net/socket_state.h"

#include <QString>
#include <memory>

namespace net {

// Main thread: gives the connection of this socket up (the error step, a malformed frame,
// an unexpected close). Stops the silence counter, clears `connected` unless another
// connection is current, and opens the disconnect panel. A socket that is already retired
// is stale: it must not touch the current connection's flag or panel, so nothing happens.
void EndConnection(const std::shared_ptr<SocketState>& state, const QString& why);

// Main thread: the closed step, for a close the client reported.
void ConnectionClosed(const std::shared_ptr<SocketState>& state);

} // namespace net
