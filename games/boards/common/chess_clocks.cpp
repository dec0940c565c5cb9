/*
 * Runs the two seats' countdowns between server messages. setTurn loads one seat's state, step
 * advances it by frame time, and stop or a clock at zero halts it. The widgets are held weakly and
 * checked before use, so a missing one is skipped while the numbers keep counting.
 */
#include "games/boards/common/chess_clocks.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_frames.h"

#include <algorithm>

namespace games::boards {

namespace {
const QColor kOnTurn{255, 190, 19};
const QColor kWaiting{255, 255, 255};

bool validSeat(int seat)
{
    return seat >= 0 && seat < ChessClocks::kSeats;
}
} // namespace

void ChessClocks::setTurn(int seat, int moveLength, int remaining)
{
    if (!validSeat(seat))
        return;
    m_turnSeat = seat;
    m_moveLength = moveLength;
    m_remaining[std::size_t(seat)] = std::max(0, remaining);
    m_elapsed = 0;
    // A seat with no time left takes the turn without running, so its text stays white and no ring
    // shows.
    m_running = m_remaining[std::size_t(seat)] > 0;
    hideRings();
    // Both seats are redrawn so the previous one loses its highlight; m_running must be set
    // before, as showSeat picks the colour by it.
    for (int s = 0; s < kSeats; ++s)
        showSeat(s);
    if (engine::Image* ring = m_seats[std::size_t(seat)].ring.get(); ring && m_running) {
        ring->node()->setActive(true);
        ring->setFillAmount(fill());
    }
}

void ChessClocks::resetForMatch(int matchSeconds)
{
    m_remaining.fill(std::max(0, matchSeconds));
    m_turnSeat = -1;
    m_running = false;
    m_elapsed = 0;
    m_tick = 0;
    hideRings();
    for (int s = 0; s < kSeats; ++s)
        showSeat(s);
}

void ChessClocks::stop()
{
    m_running = false;
    hideRings();
}

void ChessClocks::step(double dt)
{
    if (!m_running || !validSeat(m_turnSeat))
        return;
    m_elapsed += dt;
    m_tick += dt;
    int& left = m_remaining[std::size_t(m_turnSeat)];
    // One long frame may hold several seconds: with m_tick at 2.5 and 10 left, the loop ends at
    // 0.5 and 8. The remainder carries over to the next frame.
    while (m_tick >= 1.0 && left > 0) {
        m_tick -= 1.0;
        --left;
    }
    if (engine::Image* ring = m_seats[std::size_t(m_turnSeat)].ring.get())
        ring->setFillAmount(fill());
    if (left <= 0) {
        m_running = false;
        hideRings();
    }
    // Comes after the zero check, so a clock that has just run out is drawn in the waiting colour.
    showSeat(m_turnSeat);
}

int ChessClocks::remaining(int seat) const
{
    return validSeat(seat) ? m_remaining[std::size_t(seat)] : 0;
}

double ChessClocks::fill() const
{
    if (m_moveLength <= 0)
        return 1.0;
    // Twenty seconds into a 60 second move gives 40 / 60, about 0.67. The clamp holds it at 0 once
    // the move's length has passed.
    return std::clamp((m_moveLength - m_elapsed) / m_moveLength, 0.0, 1.0);
}

void ChessClocks::showSeat(int seat) const
{
    engine::Text* text = m_seats[std::size_t(seat)].clock.get();
    if (!text)
        return;
    text->setText(clockText(m_remaining[std::size_t(seat)]));
    text->setColor(seat == m_turnSeat && m_running ? kOnTurn : kWaiting);
}

void ChessClocks::hideRings() const
{
    for (const Seat& seat : m_seats)
        if (engine::Image* ring = seat.ring.get())
            ring->node()->setActive(false);
}

} // namespace games::boards
