/*
 * Drives one ring image as a countdown: start() takes it over, step() adds frame time, and stop()
 * hides and releases it.
 */
#include "games/table/turn_clock.h"

#include "engine/node.h"
#include "engine/widgets/image.h"

#include <algorithm>

namespace games::table {

bool TurnClock::start(engine::Image* ring, int seconds, int elapsed)
{
    if (seconds < 1 || !ring)
        return false;
    stop();
    m_ring = ring;
    m_total = seconds;
    m_elapsed = std::max(0, elapsed);
    ring->node()->setActive(true);
    ring->setFill(ring->fill(), fill());
    return true;
}

void TurnClock::stop()
{
    if (engine::Image* ring = m_ring.get())
        ring->node()->setActive(false);
    m_ring.reset();
}

double TurnClock::fill() const
{
    // With 20 seconds in all and 5 gone this gives 0.75; past the end it stays 0.
    return std::clamp((m_total - m_elapsed) / m_total, 0.0, 1.0);
}

void TurnClock::step(double dt)
{
    m_elapsed += dt;
    if (engine::Image* ring = m_ring.get())
        ring->setFillAmount(fill());
}

} // namespace games::table
