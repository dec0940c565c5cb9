#pragma once

#include "engine/object.h"

#include <QPointF>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace games::cards::xito_poker {

// The chips of a betting table: each seat's bet in front of it (a marker with its amount),
// the pot in the middle, and the chips that fly between them: a chip from a seat to its bet,
// the bets gathered into the pot, the pot divided among the winners. Amounts are 64-bit. The
// flights are copies of the markers; clear() ends them all with the match.
class BetChips {
public:
    struct Seat {
        engine::Weak<engine::Node> marker; // shown while the seat has a bet in front of it
        engine::Weak<engine::Text> amount;
    };
    static constexpr double kChipSeconds = 0.25;
    static constexpr double kGatherSeconds = 0.5;

    BetChips(std::vector<Seat> seats, engine::Node* pot, engine::Text* potAmount, engine::Node* chip);

    int seats() const { return int(m_seats.size()); }
    // The seat's bet shown with `amount` (none below 1); a bad seat is ignored.
    void showBet(int seat, std::int64_t amount);
    // One chip flies from `fromWorld` to the seat's bet.
    void flyChip(int seat, QPointF fromWorld);
    bool betShown(int seat) const;
    std::int64_t bet(int seat) const;
    // Every shown bet flies into the pot, which then reads `potTotal`.
    void gather(std::int64_t potTotal);
    // The pot flies to each winner's place, whose bet then shows its share. No winner: the pot
    // stays where it is.
    void payOut(const std::vector<std::pair<int, std::int64_t>>& shares);
    void showPot(std::int64_t amount);
    std::int64_t pot() const { return m_pot; }
    bool potShown() const;
    int flying() const;
    // Bets and pot hidden, flights ended.
    void clear();

private:
    engine::Node* flyCopy(engine::Node* of, engine::Node* to, double seconds);
    void prune();

    std::vector<Seat> m_seats;
    std::vector<std::int64_t> m_bets;
    engine::Weak<engine::Node> m_potNode;
    engine::Weak<engine::Text> m_potText;
    engine::Weak<engine::Node> m_chip;
    std::int64_t m_pot = 0;
    std::vector<engine::Weak<engine::Node>> m_flights;
};

} // namespace games::cards::xito_poker
