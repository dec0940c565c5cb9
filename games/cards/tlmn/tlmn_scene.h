#pragma once

#include "games/table/seat_view.h"
#include "games/table/table_bar.h"
#include "games/table/text_look.h"

#include <QColor>
#include <QPointF>
#include <QStringList>
#include <array>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
} // namespace engine

namespace games::cards::tlmn {

class TLMNControler;

// How a result text looks: the table's two fonts, one for a loss (or nothing), one for a win.
using table::TextLook;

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
    engine::Image* background = nullptr; // the table's picture, one of `backgrounds`
    QStringList backgrounds;             // the table pictures; the last is never drawn
    std::array<TextLook, 2> fonts{};     // 0: a loss or nothing, 1: a win
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* banner = nullptr;      // the special hand of the match
    engine::Node* leaveNotice = nullptr;
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveButton = nullptr;
    engine::Node* leaveIcon = nullptr;   // on the leave button, mirrored while a leave is registered
    QString addPlayerIcon;               // the avatar of an empty seat
    engine::Node* hand = nullptr;        // the row of the own hand, cards 90 apart from x = 0
    engine::Node* handCover = nullptr;   // over the hand: takes its touches while cards move
    engine::Node* coins = nullptr;       // the screen-wide layer over the cover the match's coins fly in
    engine::Node* deck = nullptr;        // the deck's card back the other seats' deals fly from
    engine::Node* help = nullptr;        // the help panel
    QPointF deckInHand;                  // where dealt cards start, in the hand row
    engine::Node* middle = nullptr;      // the centre of a play
    engine::Node* lastPlay = nullptr;    // the layer of the last play
    engine::Node* olderPlays = nullptr;  // the layer of the plays before it
    engine::Node* flash = nullptr;       // lights where a play lands
    // The play buttons of the state "turn": fire, pass, unselect.
    std::array<engine::Node*, 3> playButtons{};
};

// The table of the scene "TLMN" without its controller: what both Tiến lên controllers draw on.
struct TlmnLayout {
    TlmnWidgets widgets;
    std::array<engine::Button*, TlmnWidgets::kSeats> seatTaps{}; // the seats' avatars
    table::TableBar bar;
    table::HelpPanel help;
};
TlmnLayout layoutTlmnTable(engine::Node& root);

// The scene "TLMN": the table, its widgets and its controller on the screen node.
TLMNControler* buildTlmnScene(engine::Node& root);

} // namespace games::cards::tlmn
