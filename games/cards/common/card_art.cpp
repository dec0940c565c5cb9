/*
 * Draws the card faces and the back from shapes and text and offers them to the sprite system.
 * registerCardPainters ties one painter to each picture name; when a painter runs, it checks the
 * name and calls paintCardFace or paintCardBack. A face is built by paintFace, which uses
 * paintCorner twice and suitPath for the suit signs. Lengths are mostly fractions of one unit
 * taken from the rectangle, so the picture keeps its look at different sizes.
 */
#include "games/cards/common/card_art.h"

#include "games/cards/common/card.h"
#include "engine/sprites.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace games::cards {

namespace {

const QColor kRed(200, 30, 40);
const QColor kBlack(25, 25, 30);

// The suit drawn as a path filling `box`, so it reads at any size without a font's symbols.
QPainterPath suitPath(int suit, const QRectF& box)
{
    const double x = box.left(), y = box.top(), w = box.width(), h = box.height();
    QPainterPath p;
    switch (suit) {
    case Diamonds:
        p.moveTo(x + w / 2, y);
        p.lineTo(x + w * 0.9, y + h / 2);
        p.lineTo(x + w / 2, y + h);
        p.lineTo(x + w * 0.1, y + h / 2);
        p.closeSubpath();
        break;
    case Hearts:
        p.moveTo(x + w / 2, y + h);
        p.cubicTo(x - w * 0.1, y + h * 0.55, x + w * 0.05, y - h * 0.05, x + w / 2, y + h * 0.28);
        p.cubicTo(x + w * 0.95, y - h * 0.05, x + w * 1.1, y + h * 0.55, x + w / 2, y + h);
        p.closeSubpath();
        break;
    case Spades:
        p.moveTo(x + w / 2, y);
        p.cubicTo(x + w * 1.1, y + h * 0.45, x + w * 0.95, y + h * 0.85, x + w / 2, y + h * 0.62);
        p.cubicTo(x + w * 0.05, y + h * 0.85, x - w * 0.1, y + h * 0.45, x + w / 2, y);
        p.closeSubpath();
        p.moveTo(x + w / 2, y + h * 0.55);
        p.lineTo(x + w * 0.7, y + h);
        p.lineTo(x + w * 0.3, y + h);
        p.closeSubpath();
        break;
    case Clubs: {
        const double r = w * 0.24;
        p.addEllipse(QPointF(x + w / 2, y + r), r, r);
        p.addEllipse(QPointF(x + w / 2 - r * 1.05, y + h * 0.52), r, r);
        p.addEllipse(QPointF(x + w / 2 + r * 1.05, y + h * 0.52), r, r);
        p.moveTo(x + w / 2, y + h * 0.4);
        p.lineTo(x + w * 0.7, y + h);
        p.lineTo(x + w * 0.3, y + h);
        p.closeSubpath();
        // The circles and the stem overlap; under Qt's default odd-even rule the shared areas
        // would be left as holes.
        p.setFillRule(Qt::WindingFill);
        break;
    }
    default:
        break;
    }
    return p;
}

// Rank over a small suit, in the corner whose top-left is `at`.
void paintCorner(QPainter& painter, QPointF at, double unit, int id, const QColor& ink)
{
    QFont font = painter.font();
    font.setBold(true);
    // At a unit of 110 this gives int(26.4) = 26 pixels; the floor of 6 holds below a unit of 25
    // and keeps the size above zero, which QFont requires.
    font.setPixelSize(std::max(6, int(unit * 0.24)));
    painter.setFont(font);
    painter.setPen(ink);
    const QRectF text(at.x(), at.y(), unit * 0.3, unit * 0.26);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, rankText(rankOf(id)));
    const double s = unit * 0.17;
    painter.fillPath(suitPath(suitOf(id), QRectF(at.x() + (unit * 0.3 - s) / 2, text.bottom() + unit * 0.01, s, s)), ink);
}

// Needs a valid id, and leaves its pen, brush and font set on the painter, so the caller must save
// and restore around it.
void paintFace(QPainter& painter, const QRectF& rect, int id)
{
    const QColor ink = isRed(id) ? kRed : kBlack;
    // The smaller of the width and three quarters of the height: a 110 by 150 card gives min(110,
    // 112.5) = 110, and a very wide rectangle is limited by its height.
    const double unit = std::min(rect.width(), rect.height() * 0.75);
    const double radius = unit * 0.08;
    painter.setPen(QPen(QColor(120, 120, 130), std::max(1.0, unit * 0.015)));
    painter.setBrush(QColor(252, 252, 248));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const double pad = unit * 0.05;
    paintCorner(painter, rect.topLeft() + QPointF(pad, pad), unit, id, ink);
    // The other corner upside down, as on a printed card.
    painter.save();
    // Qt applies these to a point in reverse order: centre to the origin, half turn, back again.
    // The same corner call then lands bottom right, upside down; without the restore the middle
    // would be turned too.
    painter.translate(rect.center());
    painter.rotate(180);
    painter.translate(-rect.center());
    paintCorner(painter, rect.topLeft() + QPointF(pad, pad), unit, id, ink);
    painter.restore();

    const double big = unit * 0.5;
    const QRectF middle(rect.center().x() - big / 2, rect.center().y() - big / 2, big, big);
    const int rank = rankOf(id);
    if (rank >= 10) {
        // Court cards: a framed letter over the suit, so J, Q and K stand apart at a glance.
        painter.setPen(QPen(ink, std::max(1.0, unit * 0.02)));
        painter.setBrush(Qt::NoBrush);
        // On a 110 by 150 card the inset is 33, which leaves a frame of 44 by 84; the letter is
        // centred in its upper 70 percent and the suit sits near the bottom edge.
        const QRectF frame = rect.adjusted(unit * 0.3, unit * 0.3, -unit * 0.3, -unit * 0.3);
        painter.drawRect(frame);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(8, int(unit * 0.42)));
        painter.setFont(font);
        painter.drawText(frame.adjusted(0, 0, 0, -frame.height() * 0.3), Qt::AlignCenter, rankText(rank));
        const double s = unit * 0.22;
        painter.fillPath(suitPath(suitOf(id), QRectF(frame.center().x() - s / 2, frame.bottom() - s * 1.2, s, s)), ink);
    } else {
        painter.fillPath(suitPath(suitOf(id), middle), ink);
    }
}

} // namespace

void paintCardFace(QPainter& painter, const QRectF& rect, int id)
{
    if (!isCardId(id)) {
        paintCardBack(painter, rect);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintFace(painter, rect, id);
    painter.restore();
}

void paintCardBack(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double unit = std::min(rect.width(), rect.height() * 0.75);
    const double radius = unit * 0.08;
    painter.setPen(QPen(QColor(240, 240, 240), std::max(1.0, unit * 0.04)));
    painter.setBrush(QColor(150, 20, 35));
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
    // A lattice of diamonds inside a thin frame.
    const QRectF inner = rect.adjusted(unit * 0.1, unit * 0.1, -unit * 0.1, -unit * 0.1);
    // The slanted lines below start and end outside the frame, so the clip is what trims them to
    // it.
    painter.setClipRect(inner);
    painter.setPen(QPen(QColor(230, 170, 60), std::max(1.0, unit * 0.02)));
    const double step = std::max(4.0, unit * 0.14);
    // Each pass draws two mirrored 45 degree lines, as they run as far across as down. Starting
    // one height to the left lets the lattice reach the left corners.
    for (double d = -inner.height(); d < inner.width() + inner.height(); d += step) {
        painter.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + inner.height(), inner.bottom()));
        painter.drawLine(QPointF(inner.left() + d, inner.bottom()), QPointF(inner.left() + d + inner.height(), inner.top()));
    }
    // The clip goes first, or it would cut the outer half of the frame's pen; the brush goes too,
    // or drawRect would fill over the lattice.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner);
    painter.restore();
}

void registerCardPainters()
{
    // Registered under each exact name: the painter of "5" also matches longer names such as
    // "5x", which are drawn as the placeholder of a missing picture.
    for (int id = 0; id < kCardCount; ++id)
        engine::Sprites::registerPainter(facePicture(id), [id](QPainter& p, const QRectF& r, const QString& name) {
            if (name == facePicture(id))
                paintCardFace(p, r, id);
            else
                engine::Sprites::drawPlaceholder(p, r, name);
        });
    engine::Sprites::registerPainter(backPicture(), [](QPainter& p, const QRectF& r, const QString& name) {
        if (name == backPicture())
            paintCardBack(p, r);
        else
            engine::Sprites::drawPlaceholder(p, r, name);
    });
}

} // namespace games::cards
