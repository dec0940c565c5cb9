#pragma once

// The one timer of a demo room: a single step waits at a time, and a new one replaces it.
// Every room runs its steps through it. Server thread.

#include <functional>
#include <memory>

class QTimer;

namespace demo {

class RoomTimer {
public:
    RoomTimer();
    ~RoomTimer();
    RoomTimer(const RoomTimer&) = delete;
    RoomTimer& operator=(const RoomTimer&) = delete;

    // Runs `step` after `ms`, replacing a step waiting.
    void after(int ms, std::function<void()> step);
    void cancel();
    bool waiting() const;

private:
    std::unique_ptr<QTimer> m_timer;
    std::function<void()> m_next;
};

} // namespace demo
