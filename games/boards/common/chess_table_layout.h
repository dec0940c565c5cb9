#pragma once

#include "games/boards/common/chess_player_popup.h"
#include "games/boards/common/table_navigation.h"
#include "games/table/seat_view.h"

#include <QPointF>
#include <array>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

namespace games::boards {

// One seat's pieces: its avatar, name, chips, owner mark and move timer (the seat view), and
// beside them the level, the match points, the clock, the check banner and the result value.
struct ChessSeatWidgets {
    engine::Node* root = nullptr; // moved when the board turns
    games::table::SeatView view;
    engine::Button* avatarTap = nullptr;
    engine::Node* empty = nullptr; // shown while the seat is free
    engine::Text* level = nullptr;
    engine::Text* points = nullptr;
    engine::Text* clock = nullptr;
    engine::Node* checkBanner = nullptr;
    engine::Text* value = nullptr;
};

// The result popup: one card per seat (name and amount), its dimmer and its close button.
struct ChessResultWidgets {
    engine::Node* popup = nullptr;
    engine::Node* dim = nullptr;
    engine::Button* close = nullptr;
    std::array<engine::Text*, 2> names{};
    std::array<engine::Text*, 2> amounts{};
    std::array<engine::Node*, 2> winMarks{};
    std::array<engine::Node*, 2> drawMarks{};
    engine::Text* ownEffect = nullptr; // "Thắng", "Thua" or "Hòa" for the player's own seat
};

// The chess table's screen without its board: the frame both chess tables share.
struct ChessTableLayout {
    static constexpr double kSquare = 76;
    engine::Node* screen = nullptr;
    engine::Node* boardArea = nullptr; // the game's board goes in here
    engine::Text* betText = nullptr;
    engine::Text* ruleText = nullptr;
    // By seat number; seat 0 at the bottom until the board turns.
    std::array<ChessSeatWidgets, 2> seats;
    QPointF bottomSeatAt;
    QPointF topSeatAt;
    // The captured rows, top (black pieces) and bottom (red pieces).
    engine::Node* topTaken = nullptr;
    engine::Node* bottomTaken = nullptr;
    NavigationWidgets navigation;
    engine::Button* back = nullptr;
    engine::Button* cancelLeave = nullptr;
    engine::Button* registerLeave = nullptr;
    engine::Button* stay = nullptr;
    engine::Button* sit = nullptr;
    engine::Button* stand = nullptr;
    engine::Button* start = nullptr;
    engine::Button* draw = nullptr;
    engine::Button* surrender = nullptr;
    engine::Button* invite = nullptr;
    engine::Button* chat = nullptr;
    engine::Node* invitePopup = nullptr;
    engine::Node* inviteElement = nullptr;
    engine::Button* closeInvites = nullptr;
    ChessResultWidgets result;
    PlayerPopupWidgets playerPopup;
};

// Builds the frame's screen under `root` as the node `sceneName`.
ChessTableLayout buildChessTableLayout(engine::Node& root, const QString& sceneName);

} // namespace games::boards
