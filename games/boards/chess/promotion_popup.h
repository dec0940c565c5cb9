#pragma once

#include "engine/object.h"
#include "games/boards/chess/rules/chess_rules.h"

#include <array>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace games::boards::chess {

class VuaBoard;

// The promotion choice: queen, rook, bishop and knight of the player's colour; a choice sends
// the board's pending move with its code. It slides in when opened and away after a choice.
class PromotionPopup {
public:
    static constexpr double kSlideSeconds = 0.3;
    static constexpr std::array<rules::Kind, 4> kChoices{rules::Kind::Queen, rules::Kind::Rook,
                                                         rules::Kind::Bishop, rules::Kind::Knight};

    // Built over `screen`, hidden.
    PromotionPopup(engine::Node& screen, VuaBoard& board);

    void open(rules::Side side);
    void close();
    engine::Node* node() const { return m_popup.get(); }
    engine::Node* choice(int index) const;

private:
    engine::Weak<engine::Node> m_popup;
    std::array<engine::Weak<engine::Node>, 4> m_choices{};
};

} // namespace games::boards::chess
