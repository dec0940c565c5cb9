#pragma once

// The chips lying on the six gates, each with the seat of the player who owns it. A chip that
// leaves a gate (a cancel, a sale, the payout) leaves the table's records at once: only its view
// flies on and is destroyed on landing, so nothing walks or destroys it again. A clear (a new
// match, the table's end) destroys the views still flying as well.
//
//   m_chips.lay(gate, seat, amount, tableBet);         // a "bet" notice
//   m_chips.sendHome(gate, seat);                      // the seat's chips go back to it
//   m_chips.payOnto(gate, bankerSeat);                 // the banker matches every chip on it
#include "engine/object.h"
#include "games/xocdia/xocdia_rules.h"
#include "games/xocdia/xocdia_scene.h"

#include <QPointF>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace games::xocdia {

class GateChips {
public:
    static constexpr int kMaxPerGate = 60;
    static constexpr int kAnySeat = -2;
    static constexpr double kLaySeconds = 0.4;

    explicit GateChips(const XocDiaWidgets& widgets) : m_w(widgets) {}

    // Draws `amount` as chips flying from `seat` (none: laid where they rest) onto the gate.
    void lay(int gate, std::optional<int> seat, std::int64_t amount, std::int64_t tableBet);
    // A bet the board already holds: one chip of the kind its amount makes.
    void layOne(int gate, std::optional<int> seat, std::int64_t amount, std::int64_t tableBet);
    // The chips of `seat` (kAnySeat: every chip) fly back to their owners; their records go now.
    int sendHome(int gate, int seat, double seconds);
    // Every chip of the gate flies to `seat` (the banker or a buyer collecting).
    int sendTo(int gate, int seat, double seconds);
    // Copies of every chip on the gate fly in from `seat` and lie beside them, owned alike.
    void payOnto(int gate, int seat);
    void clear();

    int count(int gate) const;
    bool empty() const;

private:
    struct Chip {
        engine::Weak<engine::Node> node;
        int seat = -1; // -1: a slot nobody holds
        int kind = 0;
    };

    QPointF seatPoint(int gate, int seat) const;
    engine::Node* make(int gate, int kind, int seat, QPointF from, QPointF to);
    // The view flies to `to` (the gate's own units), shrinks, and is destroyed.
    void leave(const Chip& chip, QPointF to, double seconds);

    const XocDiaWidgets& m_w;
    std::array<std::vector<Chip>, rules::kGates> m_chips;
    std::vector<engine::Weak<engine::Node>> m_leaving;
};

} // namespace games::xocdia
