#pragma once

#include "core/net/socket_worker.h"

#include <functional>
#include <future>
#include <thread>

class QEventLoop;

namespace net {

// The thread of one game socket: an event loop that hosts the SocketWorker. A plain thread,
// so that joining it also waits for its thread-local TLS state to be freed.
class SocketThread {
public:
    explicit SocketThread(SocketWorker::Events events);
    // Stops the loop and joins; the worker and its client are destroyed on the thread.
    ~SocketThread();
    SocketThread(const SocketThread&) = delete;
    SocketThread& operator=(const SocketThread&) = delete;

    // Runs `work` on the socket thread, after everything posted before it. Returns at once.
    void post(std::function<void(SocketWorker&)> work);

private:
    void run(SocketWorker::Events events, std::promise<void>& started);

    std::thread m_thread;
    SocketWorker* m_worker = nullptr;
    QEventLoop* m_loop = nullptr;
};

} // namespace net
