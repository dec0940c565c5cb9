/*
 * Computes seats from slots by a rotation, with an optional exchange of two seats laid over it.
 * The with... methods and turned() change a copy and return it, so the caller has to store the
 * result.
 */
#include "games/table/seat_map.h"

namespace games::table {

SeatMap SeatMap::withMySlot(int slot) const
{
    SeatMap map = *this;
    map.m_mySlot = isSlot(slot) ? slot : -1;
    return map;
}

SeatMap SeatMap::withBanker(int bankerSlot, int seat) const
{
    SeatMap map = *this;
    const bool hooked = isSlot(bankerSlot) && seat >= 0 && seat < m_seats;
    map.m_bankerSlot = hooked ? bankerSlot : -1;
    map.m_bankerSeat = hooked ? seat : -1;
    map.m_bankerYields = false;
    return map;
}

SeatMap SeatMap::withFixedBanker(int bankerSlot, int seat) const
{
    SeatMap map = withBanker(bankerSlot, seat);
    // Set after withBanker(), which clears the flag.
    map.m_bankerYields = true;
    return map;
}

SeatMap SeatMap::turned(int steps) const
{
    SeatMap map = *this;
    map.m_turn = trueModulo(m_turn + steps, m_seats);
    return map;
}

int SeatMap::rotated(int slot) const
{
    // With 4 seats and own slot 2, slot 0 gives -2, which wraps to seat 2.
    return trueModulo(slot - (seated() ? m_mySlot : 0) + m_turn, m_seats);
}

std::optional<int> SeatMap::seatOf(int slot) const
{
    if (!isSlot(slot))
        return std::nullopt;
    // Watching 4 seats with banker slot 1 kept at seat 3, slot 1 goes to 3 and slot 3 to 1, so no
    // two slots share a seat.
    if (m_bankerSlot >= 0 && !(m_bankerYields && seated() && m_bankerSlot == m_mySlot)) {
        if (slot == m_bankerSlot)
            return m_bankerSeat;
        // The slot that would sit at the banker's seat takes the banker's own place.
        if (rotated(slot) == m_bankerSeat)
            return rotated(m_bankerSlot);
    }
    return rotated(slot);
}

std::optional<int> SeatMap::slotOf(int seat) const
{
    // Searching through seatOf() keeps the inverse in step with the hooks.
    for (int slot = 0; slot < m_seats; ++slot)
        if (seatOf(slot) == seat)
            return slot;
    return std::nullopt;
}

} // namespace games::table
