#pragma once

// The review's own widgets on a chess table screen: the media bar beside the board, and the
// start and end popups with the review's four texts. Hidden until a review starts.
#include <array>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

namespace games::boards {

struct ReviewWidgets {
    engine::Node* media = nullptr;
    engine::Button* first = nullptr;
    engine::Button* pre = nullptr;
    engine::Button* play = nullptr;
    engine::Button* pause = nullptr;
    engine::Button* next = nullptr;
    engine::Button* last = nullptr;
    engine::Button* info = nullptr;
    engine::Node* dim = nullptr;
    engine::Node* startPopup = nullptr;
    engine::Node* endPopup = nullptr;
    engine::Button* closeStart = nullptr;
    engine::Button* closeEnd = nullptr;
    // 0 the headline and 1 the match's facts (start popup), 2 the result and 3 its details (end).
    std::array<engine::Text*, 4> texts{};
};

ReviewWidgets buildReviewLayout(engine::Node& screen);

} // namespace games::boards
