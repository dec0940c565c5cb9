#pragma once

#include "games/table/seat_view.h"
#include "games/table/text_look.h"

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

namespace games::cards::xidach {

class XiDachController;

// What the Xì dách table shows, by what each piece is, for six seats round the table: seat 0
// at the bottom (the own hand beside it), 1 and 2 up the right, 3 at the top, 4 and 5 down the left.
struct XiDachWidgets {
    static constexpr int kSeats = 6;

    std::vector<table::SeatView> seats;
    std::array<engine::Node*, kSeats> rows{};       // a seat's cards; seats 0, 1, 2 grow leftwards
    std::array<engine::Node*, kSeats> stacks{};     // a seat's bet stack, its amount text inside
    std::array<engine::Text*, kSeats> stackTexts{};
    std::array<engine::Node*, kSeats> pointBoxes{}; // a seat's points, its text inside
    std::array<engine::Text*, kSeats> pointTexts{};
    std::array<QPointF, kSeats> coinPoints{};        // the seats' points for coin flights

    engine::Node* screen = nullptr;
    engine::Image* background = nullptr;
    QStringList backgrounds;                 // by room: the first levels, the middle, the high
    std::array<table::TextLook, 5> fonts{};  // 0 a loss, 1 a win, 2 ngũ linh, 3 a draw or non, 4 xì
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* banner = nullptr;          // the own seat's best hand
    engine::Node* myRow = nullptr;           // the own hand, cards kMyStep apart from x = 0
    engine::Node* deck = nullptr;            // where dealt cards fly from
    engine::Node* effects = nullptr;         // shown while cards fly; the flying chips' layer
    engine::Node* chip = nullptr;            // a bet chip's picture (hidden; copies fly)
    engine::Node* help = nullptr;
    engine::Node* leaveNotice = nullptr;
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveButton = nullptr;
    engine::Node* leaveIcon = nullptr;
    QString emptySeat;
    // The actions: hit, stay, bet; and the bet panel with its slider, amount and steps.
    std::array<engine::Node*, 3> stateButtons{};
    engine::Node* betPanel = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* betAmount = nullptr;
    engine::Node* betUp = nullptr;
    engine::Node* betDown = nullptr;
};

// The scene "XiDach": the table, its widgets and its controller on the screen node.
XiDachController* buildXiDachScene(engine::Node& root);

// The painted table pictures until real art ships: "xidach_table_bg_0" to "xidach_table_bg_2".
QStringList tableBackgroundPictures();
inline constexpr char kEmptySeatPicture[] = "xidach_empty_seat";
inline constexpr char kChipPicture[] = "xidach_chip";

} // namespace games::cards::xidach
