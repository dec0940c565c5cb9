#pragma once

#include "engine/object.h"

#include <array>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace games::boards {

// The two clocks of a chess table: the seat on turn has its move timer (a ring emptying over
// the move's length) and its clock counting down each second between the server's messages.
// A clock stops at 0:00 and its ring hides; the server says what a time-out means.
//
//   m_clocks.setTurn(1, 60, 600); // "SET_TURN": seat 1, a minute a move, ten minutes left
//   m_clocks.step(dt);            // once a frame
class ChessClocks {
public:
    static constexpr int kSeats = 2;
    struct Seat {
        engine::Weak<engine::Text> clock;
        engine::Weak<engine::Image> ring;
    };

    void setSeats(std::array<Seat, kSeats> seats) { m_seats = seats; }

    // A seat outside 0..1 changes nothing.
    void setTurn(int seat, int moveLength, int remaining);
    // A new match: both clocks at the match's length and nobody on turn until the server says.
    void resetForMatch(int matchSeconds);
    // The match is over: nothing runs, every ring hides, the clocks keep their last texts.
    void stop();
    void step(double dt);

    bool running() const { return m_running; }
    int turnSeat() const { return m_turnSeat; }
    int remaining(int seat) const;
    // The move timer's fill: full for a move without a length.
    double fill() const;

private:
    void showSeat(int seat) const;
    void hideRings() const;

    std::array<Seat, kSeats> m_seats;
    std::array<int, kSeats> m_remaining{};
    int m_turnSeat = -1;
    int m_moveLength = 0;
    double m_elapsed = 0;
    double m_tick = 0;
    bool m_running = false;
};

} // namespace games::boards
