/*
 * Runs one countdown over a chosen set of seat rings and draws the part of the turn left as their
 * fill. Both public starts go through start(), which resets everything, collects the seats and
 * paints them; the caller then sets the mode that lets step() advance the time. Reaching the end
 * neither hides the rings nor changes the mode: that takes stop().
 */
#include "games/table/seat_clocks.h"

#include "engine/node.h"
#include "engine/widgets/image.h"

#include <algorithm>

namespace games::table {

std::vector<engine::Weak<engine::Image>> SeatClocks::ringsOf(const std::vector<SeatView>& seats)
{
    std::vector<engine::Weak<engine::Image>> rings;
    for (const SeatView& seat : seats)
        rings.push_back(seat.ring);
    return rings;
}

engine::Image* SeatClocks::ring(int seat) const
{
    return seat >= 0 && seat < int(m_rings.size()) ? m_rings[std::size_t(seat)].get() : nullptr;
}

// Leaves the mode at Stopped even on success, so step() does nothing until startPlayers() or
// startSeat() sets it. Seats without a live ring and repeated seats are skipped.
bool SeatClocks::start(const std::vector<int>& seats, int seconds, int elapsed)
{
    stop(true);
    if (seconds < 1)
        return false;
    for (int seat : seats)
        if (ring(seat) && std::find(m_running.begin(), m_running.end(), seat) == m_running.end())
            m_running.push_back(seat);
    if (m_running.empty())
        return false;
    m_total = seconds;
    // An elapsed time outside the turn is pulled to its ends: 5 of 15 seconds gives a fill of
    // 10/15, 20 of 15 gives 0.
    m_elapsed = std::clamp<double>(elapsed, 0, seconds);
    for (int seat : m_running) {
        engine::Image* image = ring(seat);
        image->setFillAmount(fill());
        image->node()->setActive(true);
    }
    return true;
}

bool SeatClocks::startPlayers(const std::vector<int>& seats, int seconds, int elapsed)
{
    if (!start(seats, seconds, elapsed))
        return false;
    m_mode = Mode::Players;
    return true;
}

bool SeatClocks::startSeat(int seat, int seconds, int elapsed)
{
    if (!start({seat}, seconds, elapsed))
        return false;
    m_mode = Mode::Seat;
    m_seat = seat;
    return true;
}

void SeatClocks::stop(bool hide)
{
    if (hide)
        for (const engine::Weak<engine::Image>& weak : m_rings)
            if (engine::Image* image = weak.get())
                image->node()->setActive(false);
    m_running.clear();
    m_mode = Mode::Stopped;
    m_seat = -1;
}

void SeatClocks::hideSeat(int seat)
{
    if (engine::Image* image = ring(seat))
        image->node()->setActive(false);
    // The seat also leaves the running list, so step() no longer paints it; the mode stays even if
    // the list is now empty.
    std::erase(m_running, seat);
}

void SeatClocks::step(double dt)
{
    if (m_mode == Mode::Stopped || dt <= 0)
        return;
    m_elapsed = std::min(m_total, m_elapsed + dt);
    const double f = fill();
    for (int seat : m_running)
        if (engine::Image* image = ring(seat))
            image->setFillAmount(f);
}

double SeatClocks::fill() const
{
    // m_total begins at 1 and start() stores only lengths of 1 or more, so the division is never
    // by zero.
    return std::clamp((m_total - m_elapsed) / m_total, 0.0, 1.0);
}

bool SeatClocks::showing(int seat) const
{
    const engine::Image* image = ring(seat);
    return image && image->node()->activeSelf();
}

} // namespace games::table
