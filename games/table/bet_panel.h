#pragma once

#include "engine/object.h"

#include <cstdint>

namespace engine {
class Node;
class Slider;
class Text;
} // namespace engine

namespace games::table {

// The bet panel of a table that bets in steps of its bet: a slider of whole steps from 1 to the
// most the player may stake (BetSteps), plus and minus buttons, and the amount (steps × bet)
// with thousands separators. It opens only with a known bet and at least one step allowed.
//
//   if (m_betPanel.open(bet, BetSteps::maxSteps(bet, maxBet, balance), m_lastSteps)) ...
//   send(steps = m_betPanel.steps());
class BetPanel {
public:
    struct Widgets {
        engine::Node* panel = nullptr;
        engine::Slider* slider = nullptr;
        engine::Text* amount = nullptr;
    };

    explicit BetPanel(Widgets widgets);
    // The slider calls back into this panel: it stays where it was made.
    BetPanel(const BetPanel&) = delete;
    BetPanel& operator=(const BetPanel&) = delete;

    // Opens at `lastSteps` held within 1..maxSteps; false (and closed) for a bet of 0 or less or
    // fewer than one step.
    bool open(std::int64_t tableBet, int maxSteps, int lastSteps);
    void close();
    bool isOpen() const;
    // The plus ("cong") and minus buttons: one step, held within the range.
    void step(bool up);
    int steps() const;
    int maxSteps() const { return m_max; }
    std::int64_t amount() const;
    // The amount text from the slider's value.
    void refresh();

private:
    engine::Weak<engine::Node> m_panel;
    engine::Weak<engine::Slider> m_slider;
    engine::Weak<engine::Text> m_amount;
    std::int64_t m_bet = 0;
    int m_max = 0;
};

} // namespace games::table
