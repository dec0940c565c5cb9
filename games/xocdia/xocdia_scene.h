#pragma once

#include "games/table/seat_view.h"
#include "games/xocdia/xocdia_rules.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

namespace engine {
class Node;
class Slider;
class Text;
} // namespace engine

namespace games::xocdia {

class XocDiaControler;

// What the Xóc đĩa table shows. Seven seats: 0 the player's own (bottom left), 1 above it,
// 2, 3 and 4 along the top (3 the banker's, in the middle), 5 and 6 down the right. The bowl
// stands in the middle over the six gates (the two large ones, then the four small), the
// result history runs under them.
struct XocDiaWidgets {
    static constexpr int kSeats = 7;

    std::vector<table::SeatView> seats;
    std::array<QPointF, kSeats> chipOrigins{}; // where a seat's chips leave from, on the screen
    std::array<engine::Node*, rules::kGates> gates{};
    std::array<QRectF, rules::kGates> gateAreas{}; // each gate's area, on the screen from its middle, y up
    std::array<engine::Text*, rules::kGates> gateTotals{}; // every bet on the gate
    std::array<engine::Text*, rules::kGates> gateOwn{};    // the player's own
    std::array<engine::Node*, rules::kGates> gateChips{}; // the chips lying on each gate, under its texts
    std::array<QString, 4> chipPictures; // the chips of 1, 5, 10 and 20 times the bet

    std::array<engine::Image*, rules::kGates> gateLooks{}; // lit when the gate wins
    QColor gateColour;
    QColor gateLitColour;
    // Taken by the table to send the player's bets: "rebet", "betx2", "unbet".
    std::array<engine::Node*, 3> betButtons{};
    std::array<engine::Node*, 2> sellButtons{}; // the banker's: sell "CHẴN", sell "LẺ"
    engine::Node* buyButton = nullptr;

    // Side bets: the button that opens the panel, the panel (a slider of multiples of the bet
    // and, per seat, its player with a button for each side), the pop-up of an offer received
    // and, per seat, the label of a side bet with that seat.
    engine::Node* sideBetButton = nullptr;
    engine::Node* sideBetPanel = nullptr;
    engine::Slider* sideBetSlider = nullptr;
    engine::Text* sideBetAmount = nullptr;
    engine::Node* sideBetUp = nullptr;
    engine::Node* sideBetDown = nullptr;
    engine::Node* sideBetClose = nullptr;
    struct SideBetRow {
        engine::Node* row = nullptr;
        engine::Text* name = nullptr;
        std::array<engine::Node*, 2> sides{}; // "CHẴN", "LẺ"
    };
    std::array<SideBetRow, kSeats> sideBetRows{}; // by seat; 0 and the banker's 3 have none
    engine::Node* offerPopup = nullptr;
    engine::Text* offerText = nullptr;
    engine::Node* offerAccept = nullptr;
    engine::Node* offerDecline = nullptr;
    std::array<engine::Text*, kSeats> sideBetLabels{}; // on a pill each
    engine::Node* bowl = nullptr; // the plate with its coins and its lid, shaken whole
    engine::Node* coins = nullptr;
    engine::Node* lid = nullptr;
    std::array<QString, 2> coinPictures; // the red face, the white one
    // Per seat: the match's gain or loss (its text, on a pill that shows and pulses with it),
    // and the mark of the gate bought.
    std::array<engine::Text*, kSeats> figures{};
    std::array<engine::Text*, kSeats> boughtTexts{};
    engine::Node* history = nullptr; // the strip; its pictures are made by the table
    std::array<QString, rules::kMarker + 1> historyPictures; // results 0 to 4, then the marker
    engine::Text* evenCount = nullptr;
    engine::Text* oddCount = nullptr;

    std::array<engine::Node*, 4> chipToggles{};
    std::array<engine::Text*, 4> chipLabels{};
    engine::Node* statusPanel = nullptr;
    engine::Text* status = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* myBalance = nullptr; // the bottom bar's
    engine::Text* title = nullptr;

    engine::Node* screen = nullptr;
    engine::Node* help = nullptr;
    engine::Node* leaveNotice = nullptr;
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveIcon = nullptr;
    QString emptySeat;
};

// The scene "XocDia": the table, its widgets and its controller on the screen node.
XocDiaControler* buildXocDiaScene(engine::Node& root);

} // namespace games::xocdia
