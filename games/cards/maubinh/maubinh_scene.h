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
class Text;
} // namespace engine

namespace games::cards::maubinh {

class MauBinhController;

// What the Mậu binh table shows, by what each piece is, for four seats: seat 0 at the bottom
// (the own board of three bands in the middle), 1 on the right, 2 at the top, 3 on the left.
struct MaubinhWidgets {
    static constexpr int kSeats = 4;
    static constexpr int kBands = 3;
    static constexpr int kButtons = 4;

    std::vector<table::SeatView> seats; // each seat's ring is the arranging clock; grade the result
    // A seat's three bands: the containers its cards are dealt into (seat 0: inside the own board).
    std::array<std::array<engine::Node*, kBands>, kSeats> bands{};
    std::array<engine::Node*, kSeats> handLabelPanels{};
    std::array<engine::Text*, kSeats> handLabels{};
    std::array<engine::Node*, kSeats> pointsPanels{};
    std::array<engine::Text*, kSeats> points{};
    std::array<engine::Text*, kSeats> statuses{}; // seats 1-3: arranging, done, three-band marks
    std::array<QPointF, kSeats> coinPoints{};

    engine::Node* screen = nullptr;
    engine::Image* background = nullptr;
    QStringList backgrounds; // the last is never drawn
    // 0: a gain, 1: a loss, 2: a draw.
    std::array<table::TextLook, 3> fonts{};
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* summary = nullptr;      // "SO CHI 1" ... "TỔNG KẾT"
    engine::Node* bannerPanel = nullptr;  // the instant win
    engine::Text* banner = nullptr;
    engine::Node* ownBoard = nullptr;     // scale 1 before the deal, 1.8 open, 1.5 closed
    engine::Node* dragLayer = nullptr;    // above the own bands: a dragged card floats here
    std::array<engine::Node*, kBands> bandNameBoxes{};
    std::array<engine::Text*, kBands> bandNames{};
    std::array<engine::Node*, kBands> bandCovers{};
    engine::Node* doneImage = nullptr;    // while the arrangement is closed
    engine::Node* blocker = nullptr;      // takes the own cards' touches while they move
    // 0 close and send, 1 reopen, 2 close, 3 send: 0 and 2 while open, 1 and 3 while closed.
    std::array<engine::Node*, kButtons> buttons{};
    QPointF dealPoint;                    // where dealt cards fly from, in the screen
    engine::Node* leaveNotice = nullptr;
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveButton = nullptr;
    engine::Node* leaveIcon = nullptr;
    engine::Node* help = nullptr;
    std::array<engine::Node*, 2> helpPages{}; // how to arrange, how it is counted
    std::array<engine::Node*, 2> helpTabs{};  // the page buttons; the open page's does nothing
    QString addPlayerIcon;
    engine::Node* baiDep = nullptr;       // the beautiful-hand panel
    engine::Node* baiDepRules = nullptr;
};

// The scene "MauBinh": the table, its widgets and its controller on the screen node.
MauBinhController* buildMaubinhScene(engine::Node& root);

// Where card k of a seat's band sits in its container (the band centred on it).
QPointF bandSlot(int seat, int band, int k);
// The own cards' and the other seats' cards' sizes in their containers.
inline constexpr double kOwnCardScale = 0.5;
inline constexpr double kSeatCardScale = 0.36;
inline constexpr char kCoverName[] = "Cover";

} // namespace games::cards::maubinh
