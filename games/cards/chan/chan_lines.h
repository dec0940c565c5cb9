#pragma once

// The cards on every seat's three lines. Line 1 holds pairs: even cards in its row, odd ones in
// the row below (the row of line 0), so a pair stands one above the other; line 2 holds the
// seat's discards in order, the newest last, from which an eat takes; line 0 lays its cards on
// one place. Slot -1's line 0 is the middle of the table. Rows run right, but every line of
// seat 1, line 1 of seat 0 and line 2 of seat 2 run left, each new card under the ones before.
//
//   ChanLines lines(rows, middle, marker);
//   lines.place(seat, 2, {4, 35, -1});          // the snapshot, at once
//   lines.fly(seat, {7});                       // "MOVE" onto line 2, from the middle
//   lines.eat(fromSeat, toSeat);                // the newest discard to the eater's line 1
//   lines.clear();                              // a new match: every card goes
#include "engine/object.h"
#include "games/cards/common/card_registry.h"

#include <QPointF>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace games::cards::chan {

class ChanLines {
public:
    static constexpr int kSeats = 4;
    static constexpr int kMiddle = -1;
    static constexpr double kSpacing = 60;
    static constexpr double kScale = 0.9;
    // A row never holds more, whatever the server sends: the deck has no more for one line.
    static constexpr int kMaxRowCards = 24;
    static constexpr double kTurn = 0.25;
    static constexpr double kTurnStep = 0.01;
    static constexpr double kTurnBack = 0.125;
    static constexpr double kSlide = 0.5;
    static constexpr double kSlideStep = 0.05;
    static constexpr double kEatSlide = 0.5;

    struct SeatRows {
        engine::Node* pairs = nullptr;    // line 1
        engine::Node* lower = nullptr;    // line 0, and the lower cards of line 1
        engine::Node* discards = nullptr; // line 2
    };

    ChanLines(const std::array<SeatRows, kSeats>& rows, engine::Node* middle, engine::Node* marker);

    static bool runsLeft(int seat, int line);
    // Where the k-th card of a row of that seat and line stands.
    static QPointF placeOf(int seat, int line, int k);

    // The cards at once (the snapshot); a seat outside the table, or a line without a row, is skipped.
    void place(int seat, int line, const std::vector<int>& ids);
    // The cards fly from the middle onto line 2, each turning to its face on the way.
    void fly(int seat, const std::vector<int>& ids);
    // The newest discard of `fromSeat` goes to line 1 of `toSeat`; false when there is none.
    // `partner`, when it is a card id, is the eater's own card of the pair, laid under it.
    bool eat(int fromSeat, int toSeat, std::optional<int> partner = std::nullopt);
    // Every card and record goes.
    void clear();

    int discardCount(int seat) const;
    // The discards of a seat, oldest first (null for a card gone).
    std::vector<engine::Node*> discards(int seat) const;
    // Cards alive in the row of a seat's line (line 1: its upper row); -1 for no such row.
    int rowCount(int seat, int line) const;
    engine::Node* rowOf(int seat, int line) const;
    bool flying() const { return m_flights > 0; }
    int cardCount() const { return m_cards.count(); }

private:
    engine::Node* makeCard(engine::Node* row, int id, bool runsLeft);
    void flightStarted();
    void flightLanded();

    std::array<SeatRows, kSeats> m_rows;
    engine::Weak<engine::Node> m_middle;
    engine::Weak<engine::Node> m_marker;
    CardRegistry m_cards;
    std::array<std::vector<engine::Weak<engine::Node>>, kSeats> m_discards;
    struct Flight {
        engine::Weak<engine::Node> card;
        int id = -1;
    };
    std::vector<Flight> m_inFlight;
    int m_flights = 0;
    // Flights that land after the lines are gone call nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace games::cards::chan
