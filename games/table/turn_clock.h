#pragma once

#include "engine/object.h"

namespace engine {
class Image;
}

namespace games::table {

// The ring of the seat whose turn runs: full at the start, emptying over the turn's length.
// A length below 1 shows no clock; the fill stays within 0..1 whatever the server says.
class TurnClock {
public:
    // Hides the ring shown before; false (and no clock) for a length below 1 or no ring.
    bool start(engine::Image* ring, int seconds, int elapsed);
    void stop();
    // Once a frame.
    void step(double dt);
    bool running() const { return m_ring.get() != nullptr; }
    double fill() const;

private:
    engine::Weak<engine::Image> m_ring;
    double m_total = 1;
    double m_elapsed = 0;
};

} // namespace games::table
