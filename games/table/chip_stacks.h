#pragma once

#include "engine/object.h"

#include <QPointF>
#include <cstdint>
#include <vector>

namespace engine {
class Component;
class Node;
class Text;
} // namespace engine

namespace games::table {

// The chips on a table: one stack per seat showing its amount, a bet chip that flies from the
// seat to its stack, and the settlement's moves of chips from stack to stack. The amounts are
// kept here, not read back from the texts. A clear (a new match, the table's clear) stops every
// flight and every move still waiting.
//
//   m_stacks.showBet(seat, 500, seatPoint);          // "SET_PLAYER_ATTR" bet
//   m_stacks.move(loserSeat, dealerSeat, 200, 0);     // a loss goes to the dealer at once
//   m_stacks.move(dealerSeat, winnerSeat, 300, 0.75); // a payment lands beside the bet: 600
class ChipStacks {
public:
    struct Stack {
        engine::Weak<engine::Node> node;  // shown while it holds chips
        engine::Weak<engine::Text> amount;
    };

    static constexpr double kChipSeconds = 0.25;
    static constexpr double kMoveSeconds = 0.5;

    // `chip` is the picture a bet flies as (hidden; copies fly); `layer` holds the moving copies.
    ChipStacks(engine::Component* owner, std::vector<Stack> stacks, engine::Node* chip, engine::Node* layer);

    int seats() const { return int(m_amounts.size()); }
    std::int64_t amountAt(int seat) const;
    // The stack shows `amount` (hidden at 0 or less); a seat outside the table is skipped.
    void setAmount(int seat, std::int64_t amount);
    // A bet: a chip flies from `fromWorld` to the seat's stack, which shows the amount at once.
    void showBet(int seat, std::int64_t amount, QPointF fromWorld);
    // After `delay` seconds a copy of `from`'s stack showing |amount| flies to `to`'s; `from`'s
    // stack is hidden as it leaves, and `to`'s shows its amount plus |amount| on landing.
    void move(int from, int to, std::int64_t amount, double delay);
    // Moves started or waiting, not yet landed.
    int moving() const { return m_moving; }
    void clear();

private:
    void fly(int from, int to, std::int64_t amount, int generation);
    bool has(int seat) const { return seat >= 0 && seat < seats(); }

    engine::Component* m_owner;
    std::vector<Stack> m_stacks;
    std::vector<std::int64_t> m_amounts;
    engine::Weak<engine::Node> m_chip;
    engine::Weak<engine::Node> m_layer;
    std::vector<engine::Weak<engine::Node>> m_flying;
    int m_generation = 0;
    int m_moving = 0;
};

} // namespace games::table
