/*
 * Builds the widgets of a seat from the sizes in a look structure and stores handles to them in
 * the SeatView that the chat, clock and result code works on. addSeatNode() comes first, as the
 * other builders add their children to the node it makes. Widgets that depend on the state of play
 * start hidden and are switched on later through the view.
 */
#include "games/table/seat_widgets.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"

namespace games::table {

namespace {
const QColor kGold{240, 200, 80};
// The alpha of 150 out of 255 lets the table show through the panel.
const QColor kPanel{0, 0, 0, 150};
constexpr double kReferenceWidth = 1706;
constexpr double kReferenceHeight = 960;
} // namespace

engine::Layout addSeatNode(engine::Layout& screen, int seat, QPointF at, const SeatLook& look)
{
    engine::Layout s = screen.add(QStringLiteral("Seat%1").arg(seat));
    s.pos(at.x(), at.y()).size(look.seatSide, look.seatSide);
    return s;
}

// Fills the ring, avatar, panel, name, balance and owner mark of the view; the chat and result
// handles stay unset until their own builders run. The returned button has no handler yet:
// connecting the tap is left to the caller.
engine::Button* addSeatFace(engine::Layout& seat, const SeatLook& look, SeatView& view)
{
    engine::Layout ring = seat.add("Ring");
    // A corner radius of half the side makes the square a disc: 75 for a side of 150. The avatar
    // is added after it and is smaller, 124 by default, which leaves a rim of 13 visible round it
    // as the clock.
    ring.size(look.ringSide, look.ringSide).rect(kGold, look.ringSide / 2).active(false);
    auto* ringImage = ring.node()->getComponent<engine::Image>();
    // Radial filling is what lets the clocks empty the ring by its fill amount; 1 is full.
    ringImage->setFill(engine::Image::Fill::Radial, 1);
    view.ring = ringImage;
    engine::Layout avatar = seat.add("Avatar");
    avatar.size(look.avatarSide, look.avatarSide)
        .image(look.avatarPicture.isEmpty() ? entry::AvatarArt::fallbackSprite() : look.avatarPicture);
    avatar.node()->getComponent<engine::Image>()->setCornerRadius(look.avatarSide / 2);
    view.avatar = avatar.node()->getComponent<engine::Image>();
    // The button sits on the avatar's node, so the panel and the owner mark are not part of it.
    auto* tap = avatar.component<engine::Button>();
    tap->setClickSound(QString());
    engine::Layout panel = seat.add("Panel");
    panel.pos(look.panelAt.x(), look.panelAt.y()).size(look.panelSize.width(), look.panelSize.height())
        .rect(kPanel, 12).active(false);
    view.panel = panel.node();
    panel.inside([&](engine::Layout& p) {
        const QSizeF line = look.lineSize;
        // Positive y is up here: the name goes lineOffset above the panel's middle and the balance
        // as far below.
        view.name = textOf(p.add("Name").pos(0, look.lineOffset).size(line.width(), line.height())
                               .plainText(QString(), look.lineFont).node());
        view.balance = textOf(p.add("Balance").pos(0, -look.lineOffset).size(line.width(), line.height())
                                  .plainText(QString(), look.lineFont, kGold).node());
    });
    engine::Layout owner = seat.add("Owner");
    owner.pos(look.ownerAt.x(), look.ownerAt.y()).size(look.ownerSize.width(), look.ownerSize.height())
        .rect(kGold, 8).active(false);
    // The mark is a child of the owner plate, so switching the plate through view.ownerMark shows
    // or hides both.
    owner.add("Mark").stretch().plainText(look.ownerMark, look.ownerFont, Qt::black);
    view.ownerMark = owner.node();
    return tap;
}

void addSeatChat(engine::Layout& seat, const SeatLook& look, SeatView& view)
{
    engine::Layout bubble = seat.add("Bubble");
    bubble.pos(0, look.bubbleY).size(look.bubbleSize.width(), look.bubbleSize.height()).rect(Qt::white, 16).active(false);
    view.bubble = bubble.node();
    view.bubbleText = textOf(bubble.add("Text").stretch(8).plainText(QString(), look.bubbleFont, Qt::black).node());
    engine::Layout emoticon = seat.add("Emoticon");
    // Created without a picture; SeatChat::show() sets the sprite before it activates the node.
    emoticon.size(look.emoticonSide, look.emoticonSide).image(QString()).active(false);
    view.emoticon = emoticon.node()->getComponent<engine::Image>();
}

// Only the widths are replaced, the heights and fonts keep their defaults. With `at` (0, 50) and
// `line` 40 the money lands at (0, 10), as y grows upwards.
SeatResultLook SeatResultLook::stacked(QPointF at, double width, double line)
{
    SeatResultLook look;
    look.gradeAt = at;
    look.gradeSize = QSizeF(width, look.gradeSize.height());
    look.moneyAt = at - QPointF(0, line);
    look.moneySize = QSizeF(width, look.moneySize.height());
    return look;
}

// Both texts start empty and hidden, the state SeatView::clearResult() brings them back to.
void addSeatResult(engine::Layout& seat, const SeatResultLook& look, SeatView& view)
{
    view.grade = textOf(seat.add(look.gradeName).pos(look.gradeAt.x(), look.gradeAt.y())
                            .size(look.gradeSize.width(), look.gradeSize.height())
                            .plainText(QString(), look.gradeFont, kGold).active(false).node());
    view.grade->setBold(true);
    view.money = textOf(seat.add("Money").pos(look.moneyAt.x(), look.moneyAt.y())
                            .size(look.moneySize.width(), look.moneySize.height())
                            .plainText(QString(), look.moneyFont, Qt::white).active(false).node());
}

QPointF coinPointOf(QPointF at)
{
    // Moves the origin from the middle to the corner by half the reference size: (0, 0) becomes
    // (853, 480).
    return at + QPointF(kReferenceWidth / 2, kReferenceHeight / 2);
}

// The node is used unchecked, so it must not be null.
engine::Text* textOf(engine::Node* node)
{
    return node->getComponent<engine::Text>();
}

} // namespace games::table
