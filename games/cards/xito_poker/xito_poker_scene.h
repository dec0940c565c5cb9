#pragma once

#include "games/cards/xito_poker/xito_poker_twins.h"
#include "games/table/text_look.h"
#include "games/table/seat_view.h"

#include <QColor>
#include <QPointF>
#include <QStringList>
#include <array>
#include <vector>

namespace engine {
class Image;
class Node;
class Slider;
class Text;
} // namespace engine

namespace games::cards::xito_poker {

class XiToPokerController;

// A seat's pieces beyond the frame's SeatView (whose `grade` is the seat's label: its last
// action during play, its result at the end).
struct PokerSeat {
    engine::Node* cards = nullptr;     // the seat's row of cards
    double cardStep = 36;              // from one card of the row to the next (negative: leftwards)
    bool cardsGrowUnder = false;       // each new card goes under the ones before
    engine::Node* bet = nullptr;       // the bet in front of the seat
    engine::Text* betText = nullptr;
    engine::Node* handPanel = nullptr; // the seat's hand name
    engine::Text* handText = nullptr;
    engine::Image* marker = nullptr;   // Poker: dealer or blind
    QPointF point;                     // the seat's point for coins, from the screen's lower left
};

// What a poker table shows, by what each piece is. Seat 0 is the bottom seat, the others
// follow round the table.
struct XiToPokerWidgets {
    Twin twin = Twin::XiTo;
    std::vector<table::SeatView> seats;
    std::vector<PokerSeat> extras;

    engine::Node* screen = nullptr;
    engine::Image* background = nullptr;
    QStringList backgrounds;          // Xì tố: by the room's level
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Node* deck = nullptr;      // where dealt cards fly from
    engine::Node* muck = nullptr;      // where folded cards go
    engine::Node* community = nullptr; // Poker's board row
    engine::Node* pot = nullptr;
    engine::Text* potText = nullptr;
    engine::Node* chip = nullptr;      // the chip that flies to a bet
    engine::Node* flights = nullptr;   // over the table: chips and bets on their way
    engine::Node* bestPanel = nullptr; // Poker: the best hand's name
    engine::Text* bestText = nullptr;
    engine::Node* ownHandPanel = nullptr; // the own hand's name
    engine::Text* ownHandText = nullptr;
    std::array<engine::Node*, kButtons> buttons{};
    engine::Node* raisePanel = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* raiseAmount = nullptr;
    engine::Node* raiseSend = nullptr;
    engine::Node* leaveNotice = nullptr;
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveButton = nullptr;
    engine::Node* leaveIcon = nullptr;
    engine::Node* help = nullptr;
    QString addPlayerIcon;
    // The seat labels: "ÚP", "TỐ", "Xem", "THEO"; then the results: a loss, a win, a draw.
    std::array<table::TextLook, 4> actionLooks{};
    std::array<table::TextLook, 3> resultLooks{};
    // The result's money: a loss, a win, a draw.
    std::array<table::TextLook, 3> moneyLooks{};
};

// The scenes "XiTo" and "Poker": the table, its widgets and its controller on the screen node.
XiToPokerController* buildXiToScene(engine::Node& root);
XiToPokerController* buildPokerScene(engine::Node& root);

// The painted pictures until real art ships.
inline constexpr char kAddPlayerPicture[] = "poker_add_player";
inline constexpr char kChipPicture[] = "poker_chip";
inline constexpr char kLeavePicture[] = "poker_leave_icon";
// Poker's seat markers: the dealer, the small blind, the big blind.
QString markerPicture(int marker);
// Xì tố's table pictures, by the room's level (below 4, 4 to 7, 8 and above).
QStringList xiToBackgrounds();

} // namespace games::cards::xito_poker
