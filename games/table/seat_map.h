#pragma once

#include <optional>

namespace games::table {

// Which seat on the screen shows which slot of the server, as a plain value. While the player
// is seated their slot is seat 0 and the others follow round the table; a watcher sees slot k
// at seat k. Two hooks for the tables that need them: a banker kept at one seat (the banker's
// slot and the slot that would sit there exchange seats) and a board turned by whole seats.
//
//   SeatMap map(4);
//   map = map.withMySlot(2);          // slot 2 -> seat 0, slot 0 -> seat 2
//   if (auto seat = map.seatOf(slot)) ...
class SeatMap {
public:
    explicit SeatMap(int seats = 4) : m_seats(seats < 1 ? 1 : seats) {}

    int seats() const { return m_seats; }
    int mySlot() const { return m_mySlot; }
    bool seated() const { return m_mySlot >= 0; }

    // A slot outside the table counts as watching.
    SeatMap withMySlot(int slot) const;
    // The banker's slot always shows at `seat`; -1 for either drops the hook.
    SeatMap withBanker(int bankerSlot, int seat) const;
    // The same, except that a banker who is the player keeps the own seat: the hook then rests.
    SeatMap withFixedBanker(int bankerSlot, int seat) const;
    // Every seat moves on by `steps` (negative: back).
    SeatMap turned(int steps) const;

    bool isSlot(int slot) const { return slot >= 0 && slot < m_seats; }
    // No seat for a slot outside the table.
    std::optional<int> seatOf(int slot) const;
    std::optional<int> slotOf(int seat) const;
    // The seat that shows the player (seat 0 unless a hook moves it); none while watching.
    bool isOwnSeat(int seat) const { return seated() && seatOf(m_mySlot) == seat; }

    friend bool operator==(const SeatMap&, const SeatMap&) = default;

private:
    int rotated(int slot) const;

    int m_seats;
    int m_mySlot = -1;
    int m_bankerSlot = -1;
    int m_bankerSeat = -1;
    bool m_bankerYields = false;
    int m_turn = 0;
};

// The remainder that is never negative: mod(-1, 4) is 3.
constexpr int trueModulo(int value, int divisor)
{
    const int r = value % divisor;
    return r < 0 ? r + divisor : r;
}

} // namespace games::table
