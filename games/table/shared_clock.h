#pragma once

#include "engine/object.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
}

namespace games::table {

// One clock that every seat shows at once, for the tables where all players act together
// (arranging cards, betting at once): each shown ring is the part of the whole length still
// left, and `ahead` runs once, `lead` seconds before the server's end, so the player's own
// action goes out in time. A clock picked up from a snapshot starts with the time already gone.
//
//   m_clock.start(length, gone, 5, [this] { submitNow(); });
//   m_clock.show(seat, occupied);
//   m_clock.step(dt);                       // once a frame
class SharedClock {
public:
    explicit SharedClock(std::vector<engine::Weak<engine::Image>> rings) : m_rings(std::move(rings)) {}

    // False (and no clock, every ring hidden) for a length below 1 or nothing left of it. The
    // rings start hidden: show() the seats that take part.
    bool start(int length, int gone, double lead, std::function<void()> ahead);
    void stop();
    void show(int seat, bool on);
    // Once a frame.
    void step(double dt);

    bool running() const { return m_running; }
    double length() const { return m_length; }
    double left() const;
    // The part of the length left, 0 to 1.
    double fill() const;
    bool aheadFired() const { return m_fired; }

private:
    void paint() const;

    std::vector<engine::Weak<engine::Image>> m_rings;
    double m_length = 1;
    double m_gone = 0;
    double m_lead = 0;
    std::function<void()> m_ahead;
    bool m_running = false;
    bool m_fired = false;
};

} // namespace games::table
