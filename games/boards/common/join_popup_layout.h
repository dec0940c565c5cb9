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

// The join popup: the table's number, bet and rules, its players, the password of a locked
// table, and entering to play or to watch.
struct JoinPopupLayout {
    engine::Node* popup = nullptr;
    // 0 the table's number, 1 the bet, 2 the game clock, 3 the move clock, 4 the added time,
    // 5 the handicap.
    std::array<engine::Text*, 6> texts{};
    engine::Node* chessPlayerClone = nullptr;
    engine::Node* passwordRow = nullptr;
    engine::InputField* passwordField = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* watchButton = nullptr;
    engine::Button* closeButton = nullptr;
};

JoinPopupLayout buildJoinPopup(engine::Layout& screen);

} // namespace games::boards
