#pragma once

#include "games/table/seat_view.h"

#include <QString>
#include <array>
#include <vector>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace games::cards::chan {

class ChanController;

// What the Chắn table shows, for four seats: seat 0 at the bottom, 1 on the right, 2 at the
// top, 3 on the left; each seat with the rows of its three lines.
struct ChanWidgets {
    static constexpr int kSeats = 4;

    std::vector<table::SeatView> seats;
    std::array<engine::Node*, kSeats> pairRows{};    // line 1
    std::array<engine::Node*, kSeats> lowerRows{};   // line 0, and line 1's lower cards
    std::array<engine::Node*, kSeats> discardRows{}; // line 2
    engine::Node* screen = nullptr;
    engine::Node* middle = nullptr; // the middle of the table, where dealt cards come from
    engine::Node* marker = nullptr; // shown while cards fly
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Node* help = nullptr;
    engine::Node* leaveNotice = nullptr;
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveButton = nullptr;
    engine::Node* leaveIcon = nullptr;
    QString emptySeat;
};

// The scene "Chan": the table, its widgets and its controller on the screen node.
ChanController* buildChanScene(engine::Node& root);

inline constexpr char kEmptySeatPicture[] = "chan_empty_seat";
inline constexpr char kTablePicture[] = "chan_table_bg";
// The rows of every seat are drawn at this scale of the cards' own size.
inline constexpr double kLinesScale = 0.6;

} // namespace games::cards::chan
