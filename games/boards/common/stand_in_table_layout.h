#pragma once

#include "games/boards/common/table_navigation.h"

#include <QString>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

namespace games::boards {

// The chess table until its board is built: the shared placeholder table under the chess
// table's scene name, with the chess table's way back, its seat buttons and its invitation
// list laid over it.
struct StandInLayout {
    engine::Node* screen = nullptr;
    engine::Text* rules = nullptr; // the table's clocks
    NavigationWidgets navigation;
    engine::Button* backButton = nullptr;   // leaves, or opens the leave popup
    engine::Button* cancelLeave = nullptr;  // cancels a registered leave
    engine::Button* registerLeave = nullptr; // in the leave popup
    engine::Button* stayButton = nullptr;    // in the leave popup
    engine::Button* sitButton = nullptr;
    engine::Button* standButton = nullptr;
    engine::Button* inviteButton = nullptr;
    engine::Button* chatButton = nullptr;
    engine::Node* invitePopup = nullptr;
    engine::Node* chessInviteElement = nullptr;
    engine::Button* closeInvites = nullptr;
};

// Builds the placeholder table under `root` for `sceneName` and the chess pieces over it.
StandInLayout buildStandInLayout(engine::Node& root, const QString& sceneName);

} // namespace games::boards
