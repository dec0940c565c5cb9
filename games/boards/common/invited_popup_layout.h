#pragma once

#include <array>

namespace engine {
class Button;
class Layout;
class Node;
class Text;
} // namespace engine

namespace games::boards {

// The invitation popup: who invites, the table's bet and rules, its players, and accepting
// (to play or to watch) or declining.
struct InvitedPopupLayout {
    engine::Node* popup = nullptr;
    // 0 the inviter, 1 the bet, 2 the handicap, 3 the move clock, 4 the game clock.
    std::array<engine::Text*, 5> texts{};
    engine::Node* chessElementPlayerInvited = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* watchButton = nullptr;
    engine::Button* declineButton = nullptr;
};

InvitedPopupLayout buildInvitedPopup(engine::Layout& screen);

} // namespace games::boards
