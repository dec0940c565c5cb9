#pragma once

#include "games/table/seat_view.h"

#include <QPointF>
#include <array>
#include <vector>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace games::cards::tlmn {

class TLMNControler;

// What the Tiến lên table shows, by what each piece is, for four seats round the table: seat 0
// at the bottom (the player's hand beside it), 1 on the right, 2 at the top, 3 on the left.
struct TlmnWidgets {
    static constexpr int kSeats = 4;

    std::vector<table::SeatView> seats;
    std::array<engine::Node*, kSeats> backs{};  // a seat's face-down hand with its count badge
    std::array<engine::Text*, kSeats> counts{}; // the number of cards on that badge
    std::array<engine::Node*, kSeats> opens{};  // where a seat's cards are laid open at the end
    std::array<QPointF, kSeats> coinPoints{};   // the seats' points for coin flights

    engine::Node* screen = nullptr;
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* banner = nullptr;      // the special hand of the match
    engine::Node* leaveNotice = nullptr;
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveButton = nullptr;
    engine::Node* hand = nullptr;        // the row of the own hand, cards 90 apart from x = 0
    QPointF deckInHand;                  // where dealt cards start, in the hand row
    engine::Node* middle = nullptr;      // the centre of a play
    engine::Node* lastPlay = nullptr;    // the layer of the last play
    engine::Node* olderPlays = nullptr;  // the layer of the plays before it
    engine::Node* flash = nullptr;       // lights where a play lands
    // The play buttons of the state "turn": fire, pass, unselect.
    std::array<engine::Node*, 3> playButtons{};
};

// The scene "TLMN": the table, its widgets and its controller on the screen node.
TLMNControler* buildTlmnScene(engine::Node& root);

} // namespace games::cards::tlmn
