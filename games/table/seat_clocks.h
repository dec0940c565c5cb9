#pragma once

#include "engine/object.h"
#include "games/table/seat_view.h"

#include <vector>

namespace engine {
class Image;
}

namespace games::table {

// The turn clocks of a table where several seats play at once: in the players' mode the rings
// of the given seats run together, in the seat mode one ring runs (the dealer's). Each ring is
// full at the start and empties over the turn's length; the fill stays within 0..1.
//
//   m_clocks.startPlayers({0, 3, 4}, 20, 0);   // "SET_TURN" for all players at once
//   m_clocks.startSeat(dealerSeat, 15, 5);      // the dealer's turn, two thirds full
class SeatClocks {
public:
    enum class Mode { Stopped, Players, Seat };

    explicit SeatClocks(std::vector<engine::Weak<engine::Image>> rings) : m_rings(std::move(rings)) {}
    // The seats' own rings, seat by seat.
    static std::vector<engine::Weak<engine::Image>> ringsOf(const std::vector<SeatView>& seats);

    // Every other ring hidden; false (and stopped) for a length below 1 or no seat with a ring.
    bool startPlayers(const std::vector<int>& seats, int seconds, int elapsed);
    bool startSeat(int seat, int seconds, int elapsed);
    // `hide`: the rings go too; otherwise they stay as they are, no longer emptying.
    void stop(bool hide);
    // Once a frame.
    void step(double dt);
    // Hides one ring of the running clock (a watcher's bottom seat).
    void hideSeat(int seat);

    Mode mode() const { return m_mode; }
    // The seat of the seat mode; -1 otherwise.
    int seat() const { return m_mode == Mode::Seat ? m_seat : -1; }
    double fill() const;
    bool showing(int seat) const;

private:
    bool start(const std::vector<int>& seats, int seconds, int elapsed);
    engine::Image* ring(int seat) const;

    std::vector<engine::Weak<engine::Image>> m_rings;
    std::vector<int> m_running;
    Mode m_mode = Mode::Stopped;
    int m_seat = -1;
    double m_total = 1;
    double m_elapsed = 0;
};

} // namespace games::table
