#include "tools/demo_server/table/room_timer.h"

#include <QTimer>

#include <algorithm>

namespace demo {

RoomTimer::RoomTimer() = default;
RoomTimer::~RoomTimer() = default;

void RoomTimer::after(int ms, std::function<void()> step)
{
    // Made at the first step, on the thread that runs the room (the server's, which may not
    // be the one that made the room).
    if (!m_timer) {
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
            // The step may set the next one.
            auto step = std::exchange(m_next, {});
            if (step)
                step();
        });
    }
    m_timer->stop();
    m_next = std::move(step);
    m_timer->start(std::max(ms, 0));
}

void RoomTimer::cancel()
{
    if (m_timer)
        m_timer->stop();
    m_next = {};
}

bool RoomTimer::waiting() const
{
    return m_timer && m_timer->isActive();
}

} // namespace demo
