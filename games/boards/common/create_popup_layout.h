#pragma once

#include <array>

namespace engine {
class Button;
class InputField;
class Layout;
class Node;
class Text;
} // namespace engine

namespace games::boards {

// One of the create panel's choosers: its caption between a step back and a step on.
struct ChooserLayout {
    engine::Node* row = nullptr;
    engine::Text* value = nullptr;
    engine::Button* previous = nullptr;
    engine::Button* next = nullptr;
};

// The create panel: the new table's name and password, its game and move clocks, the added
// time and the handicap (offered at xiangqi only), and one of the room's four bets.
struct CreatePopupLayout {
    engine::Node* popup = nullptr;
    std::array<engine::InputField*, 2> fields{}; // 0 the name, 1 the password
    // 0 the game clock, 1 the move clock, 2 the added time, 3 the handicap.
    std::array<ChooserLayout, 4> choosers{};
    // The rows only some games offer (the added time and the handicap).
    std::array<engine::Node*, 2> handicapRows{};
    std::array<engine::Button*, 4> betOptions{};
    std::array<engine::Node*, 4> betMarks{};
    std::array<engine::Text*, 4> betLabels{};
    engine::Button* createButton = nullptr;
    engine::Button* closeButton = nullptr;
};

CreatePopupLayout buildCreatePopup(engine::Layout& screen);

} // namespace games::boards
