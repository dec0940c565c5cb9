#pragma once

// The widgets every seat round a table has, built into the seat's node "Seat<n>" from the
// table's sizes: the turn clock ring, the avatar (its tap), the name and balance panel and the
// owner mark; then, after whatever the table puts between, the chat bubble and the emoticon.
// A table adds its own pieces (cards, bets, results) to the same seat node.
//
//   engine::Layout s = table::addSeatNode(screen, seat, at, look);
//   engine::Button* tap = table::addSeatFace(s, look, view);
//   ... the table's own pieces drawn under the chat ...
//   table::addSeatChat(s, look, view);
//   table::addSeatResult(s, resultLook, view);
#include "games/table/seat_view.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

namespace engine {
class Button;
class Layout;
class Node;
class Text;
} // namespace engine

namespace games::table {

// A seat's sizes, by table; the defaults are the four-seat tables'.
struct SeatLook {
    double seatSide = 160;
    double ringSide = 150;
    double avatarSide = 124;
    QString avatarPicture; // empty: the shell's fallback avatar
    QPointF panelAt{0, -104};
    QSizeF panelSize{210, 64};
    double lineOffset = 14; // the name above the panel's middle, the balance below by as much
    QSizeF lineSize{200, 30};
    int lineFont = 22;
    QPointF ownerAt{54, 54};
    QSizeF ownerSize{48, 30};
    QString ownerMark = QStringLiteral("Chủ");
    int ownerFont = 18;
    double bubbleY = 116;
    QSizeF bubbleSize{280, 64};
    int bubbleFont = 22;
    double emoticonSide = 110;
};

// The seat's node "Seat<seat>" on the screen at `at`.
engine::Layout addSeatNode(engine::Layout& screen, int seat, QPointF at, const SeatLook& look);
// Ring, avatar, panel and owner mark into `view`; gives the avatar's button.
engine::Button* addSeatFace(engine::Layout& seat, const SeatLook& look, SeatView& view);
// The chat bubble and the emoticon into `view`.
void addSeatChat(engine::Layout& seat, const SeatLook& look, SeatView& view);

// A seat's result texts, both hidden: the grade (bold, gold) and the money (white) under it.
struct SeatResultLook {
    QString gradeName = QStringLiteral("Grade");
    QPointF gradeAt;
    QSizeF gradeSize{260, 48};
    int gradeFont = 34;
    QPointF moneyAt;
    QSizeF moneySize{260, 48};
    int moneyFont = 30;

    // The grade at `at`, the money `line` under it, both `width` wide in the default fonts.
    static SeatResultLook stacked(QPointF at, double width, double line);
};
void addSeatResult(engine::Layout& seat, const SeatResultLook& look, SeatView& view);

// Where a seat at `at` (from the reference screen's middle) sits for the coin effects, which
// count from the screen's lower left corner.
QPointF coinPointOf(QPointF at);

// The text on a node built with a text.
engine::Text* textOf(engine::Node* node);

} // namespace games::table
