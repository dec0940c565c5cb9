/*
 * Keeps one elapsed time for all rings and paints the same fill on each, hidden ones included, so
 * a ring shown late is already right. start() resets the state, step() moves the time on and calls
 * `ahead` once when the time left falls to the lead.
 */
#include "games/table/shared_clock.h"

#include "engine/node.h"
#include "engine/widgets/image.h"

#include <algorithm>

namespace games::table {

bool SharedClock::start(int length, int gone, double lead, std::function<void()> ahead)
{
    stop();
    if (length < 1 || gone >= length)
        return false;
    m_length = length;
    m_gone = std::max(0, gone);
    m_lead = std::max(0.0, lead);
    m_ahead = std::move(ahead);
    m_running = true;
    m_fired = false;
    paint();
    // Picked up with less than the lead left: act at once.
    step(0);
    return true;
}

void SharedClock::stop()
{
    m_running = false;
    m_ahead = {};
    for (const auto& ring : m_rings)
        if (engine::Image* image = ring.get())
            image->node()->setActive(false);
}

void SharedClock::show(int seat, bool on)
{
    if (seat < 0 || seat >= int(m_rings.size()))
        return;
    if (engine::Image* image = m_rings[std::size_t(seat)].get())
        image->node()->setActive(on && m_running);
    paint();
}

void SharedClock::step(double dt)
{
    if (!m_running)
        return;
    m_gone = std::min(m_length, m_gone + std::max(0.0, dt));
    paint();
    if (!m_fired && left() <= m_lead) {
        // Marked before the call, so that a step() made from inside it cannot fire again.
        m_fired = true;
        // The call may stop or restart the clock.
        if (auto ahead = m_ahead)
            ahead();
    }
}

double SharedClock::left() const
{
    return m_running ? std::max(0.0, m_length - m_gone) : 0.0;
}

double SharedClock::fill() const
{
    return m_running ? std::clamp(left() / m_length, 0.0, 1.0) : 0.0;
}

void SharedClock::paint() const
{
    for (const auto& ring : m_rings)
        if (engine::Image* image = ring.get())
            image->setFillAmount(fill());
}

} // namespace games::table
