#pragma once

#include <atomic>
#include <cstdint>

namespace net {

// Flags of one game socket, shared by the main thread, the socket thread and the actions
// queued on Loom (which may outlive the socket object itself).
struct SocketState {
    // Set when the client reports the connection open; cleared by Close and by a new client.
    std::atomic<bool> isOpen{false};
    // Set by Close: the system closed the connection itself.
    std::atomic<bool> closedByClient{false};
    // No longer the current connection (closed, given up, replaced, or the watchdog fired):
    // whatever its client still reports, and every action it queued, is ignored.
    std::atomic<bool> retired{false};
    // The server's certificate was refused: the player is told the connection is not secure
    // rather than that it was lost.
    std::atomic<bool> insecure{false};
    // Counts the clients Connect made; notifications of an older client are ignored.
    std::atomic<std::uint64_t> clientGeneration{0};
};

} // namespace net
