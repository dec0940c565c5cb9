#pragma once

#include "games/cards/common/card_line.h"
#include "games/table/seat_view.h"
#include "games/table/table_art.h"
#include "games/table/text_look.h"

#include <QPointF>
#include <QStringList>
#include <array>
#include <vector>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace games::cards::phom {

class PhomController;

// What the Phỏm table shows, by what each piece is, for four seats round the table: seat 0 at
// the bottom (the player's hand beside it), 1 on the right, 2 at the top, 3 on the left. Each
// seat has three card lines: its melds (eaten cards shown with them), its discards and the hand
// it lays open at the end.
struct PhomWidgets {
    static constexpr int kSeats = 4;
    // The state buttons: eat, take, discard, then the three of the lay-down.
    enum Button { Eat = 0, Take = 1, Remove = 2, Drop = 3, Drop2 = 4, Send = 5, kButtons = 6 };

    struct SeatLines {
        engine::Node* melds = nullptr;
        CardLine::Look meldLook;
        engine::Node* discards = nullptr;
        CardLine::Look discardLook;
        engine::Node* shown = nullptr;
        CardLine::Look shownLook;
    };

    std::vector<table::SeatView> seats;
    std::array<SeatLines, kSeats> lines{};
    std::array<engine::Node*, kSeats> origins{}; // a seat's face-down hand, where its cards start
    std::array<QPointF, kSeats> coinPoints{};

    engine::Node* screen = nullptr;
    engine::Image* background = nullptr;
    QStringList backgrounds;                // the last is never drawn
    std::array<table::TextLook, 2> fonts{}; // 0: a loss or nothing, 1: a win or an announcement
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Node* leaveNotice = nullptr;
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveButton = nullptr;
    engine::Node* leaveIcon = nullptr;
    QString addPlayerIcon;
    engine::Node* hand = nullptr;       // the own hand's row, cards 90 apart from x = 0
    engine::Node* handCover = nullptr;  // takes the hand's touches while its cards move
    engine::Node* stock = nullptr;      // the deck's card, shown while a match runs
    QPointF stockInHand;                // the stock in the hand row's coordinates
    engine::Text* middleText = nullptr; // the large "Ù" in the middle of the table
    engine::Node* help = nullptr;
    std::array<engine::Node*, kButtons> buttons{};
};

// The scene "Phom": the table, its widgets and its controller on the screen node.
PhomController* buildPhomScene(engine::Node& root);

} // namespace games::cards::phom
