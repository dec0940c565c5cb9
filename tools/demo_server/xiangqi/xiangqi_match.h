#pragma once

// One xiangqi match of the demo: the position by the shared rules, the pieces taken, the two
// match clocks and the last move, and the board block the table reads. Server thread only.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"
#include "tools/demo_server/xiangqi/hidden_faces.h"
#include "tools/demo_server/wire_fields.h"

#include <array>
#include <optional>
#include <vector>

namespace demo::xiangqi {

namespace rules = games::boards::xiangqi::rules;

class XiangqiMatch
{
public:
    // The face-down variant deals its hidden faces by `seed`.
    explicit XiangqiMatch(int matchSeconds, rules::Variant variant = rules::Variant::Plain, std::uint64_t seed = 0);

    // A move as it was played: the position before it and the faces it turned up.
    struct Played {
        rules::Position before;
        rules::Move move;
        std::vector<rules::Reveal> reveals;
    };
    const std::vector<Played>& history() const { return m_history; }

    const rules::Position& position() const { return m_position; }
    rules::Side toMove() const { return m_position.toMove(); }
    // The seat of a side: red sits in seat 0.
    static int seatOf(rules::Side side) { return side == rules::Side::Red ? 0 : 1; }
    static rules::Side sideOfSeat(int seat) { return seat == 0 ? rules::Side::Red : rules::Side::Black; }

    // A legal move of the side to move, played; false (and nothing changed) for any other.
    bool play(rules::Move move);
    // The square of the general now in check, -1 when none is.
    int checkedGeneral() const;
    rules::Outcome outcome() const { return m_position.outcome(); }
    // The pieces' worth on each side, for the bot's answer to a draw offer.
    int material(rules::Side side) const;

    // Seconds left on each side's clock; the turn's time is taken off when the move is made.
    int remaining(rules::Side side) const { return m_remaining[std::size_t(side)]; }
    void spend(rules::Side side, int seconds);

    // The board block: every piece with its face and face-up flag, the taken ones with square -1,
    // and the last move.
    Fields boardBlock() const;

private:
    rules::Position m_position;
    std::vector<rules::Piece> m_taken; // in the order taken
    std::optional<HiddenFaces> m_hidden;
    std::vector<Played> m_history;
    std::array<int, 2> m_remaining{};
    int m_lastFrom = -1;
    int m_lastTo = -1;
};

} // namespace demo::xiangqi
