/*
 * Paints the table pictures with QPainter and registers them with the engine's sprites under names
 * built from a prefix. registerFor() makes the names and hands each one to registerPicture() with
 * its painter; the registered closure then paints into whatever rectangle the sprite code passes.
 * Sizes come from that rectangle, so a picture keeps its proportions at any scale. The painters
 * that change pen, brush or hints save and restore the painter, so one picture's settings don't
 * leak into the next.
 */
#include "games/table/table_art.h"

#include "engine/node.h"
#include "engine/paint_bands.h"
#include "engine/sprites.h"
#include "engine/widgets/text.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace games::table {

namespace {
struct TableColours {
    QColor felt;
    QColor rim;
};
const std::array<TableColours, 4> kTableColours{{{QColor(26, 96, 66), QColor(110, 70, 36)},
                                                 {QColor(24, 70, 120), QColor(90, 64, 40)},
                                                 {QColor(120, 34, 40), QColor(70, 50, 30)},
                                                 {QColor(70, 46, 110), QColor(60, 44, 30)}}};

void paintTable(QPainter& painter, const QRectF& rect, int index)
{
    // The index wraps round the palette: 1 and 5 both give the second row, so it can't read past
    // the array.
    const TableColours& c = kTableColours[std::size_t(index) % kTableColours.size()];
    paintFelt(painter, rect, FeltLook{c.felt, c.rim, 0.06, 115, true});
}

} // namespace

namespace {

void paintFeltOnce(QPainter& painter, const QRectF& rect, const FeltLook& look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The rim is a share of the height: 500 high with a share of 0.06 gives 30, and the felt is
    // the same rounded shape drawn 30 smaller on each side over the filled rim.
    const double rimWidth = rect.height() * look.rimShare;
    QPainterPath rim;
    rim.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(rim, look.rim);
    const QRectF inner = rect.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    QPainterPath felt;
    felt.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    // The radius is half the felt's width, so the full edge shade is reached at the left and right
    // ends; the nearer top and bottom edges stay a little lighter.
    QRadialGradient light(inner.center(), inner.width() / 2);
    light.setColorAt(0, look.felt.lighter(125));
    light.setColorAt(1, look.felt.darker(look.edgeShade));
    painter.fillPath(felt, light);
    if (look.innerLine) {
        const double line = rimWidth * 0.6;
        const QRectF ring = inner.adjusted(line, line, -line, -line);
        // The line is 8% of the rim, but at least 1: a rim of 30 gives 2.4, while a rim of 10
        // would give 0.8 and is raised to 1.
        painter.setPen(QPen(look.felt.lighter(150), std::max(1.0, rimWidth * 0.08)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
    painter.restore();
}

} // namespace

void paintFelt(QPainter& painter, const QRectF& rect, const FeltLook& look)
{
    // In bands of a few rows: the whole table's fills at once are blended on Qt's threads.
    const QRect device = painter.worldTransform().mapRect(rect).toAlignedRect().adjusted(-1, -1, 1, 1);
    // The callback paints the whole shape whenever it is called. The device rectangle was rounded
    // outwards and widened by a pixel on each side, which keeps the antialiased edge inside it.
    engine::drawInBands(painter, device, engine::kShapeRows, [&] { paintFeltOnce(painter, rect, look); });
}

void paintAddPlayer(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The shorter side sets a centred circle: in 200 by 100 it is 100 across, from x 50 to x 150.
    const double side = std::min(rect.width(), rect.height());
    const QRectF circle(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.setPen(QPen(QColor(240, 200, 80), side * 0.04, Qt::DashLine));
    // A stroke lies half outside its outline, here 0.02 of the side, so the inset of 0.03 keeps
    // the dashes within the picture.
    painter.drawEllipse(circle.adjusted(side * 0.03, side * 0.03, -side * 0.03, -side * 0.03));
    painter.setPen(QPen(QColor(240, 200, 80), side * 0.09, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = circle.center();
    const double arm = side * 0.2;
    painter.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    painter.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    painter.restore();
}

// A door on the right, an arrow leaving it to the left.
void paintLeaveIcon(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The icon is laid out on a 10 by 10 grid centred in the rectangle, u being one cell and o the
    // grid's top left corner. For 38 by 38, u is 3.8 and the point (5, 1) lies 19 right of and 3.8
    // below o.
    const double u = std::min(rect.width(), rect.height()) / 10;
    const QPointF o = rect.center() - QPointF(5 * u, 5 * u);
    painter.setPen(QPen(Qt::white, u * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Three sides only: the door frame stays open on the left, where the arrow's shaft passes
    // through.
    painter.drawPolyline(
        QPolygonF{o + QPointF(5, 1) * u, o + QPointF(9, 1) * u, o + QPointF(9, 9) * u, o + QPointF(5, 9) * u});
    painter.drawLine(o + QPointF(1, 5) * u, o + QPointF(7, 5) * u);
    painter.drawPolyline(QPolygonF{o + QPointF(3.5, 2.5) * u, o + QPointF(1, 5) * u, o + QPointF(3.5, 7.5) * u});
    painter.restore();
}

void registerPicture(const QString& name, std::function<void(QPainter&, const QRectF&)> paint)
{
    // Name and painter are captured by value, because the closure is kept after this call has
    // returned.
    engine::Sprites::registerPainter(name, [name, paint](QPainter& p, const QRectF& r, const QString& asked) {
        if (asked == name)
            paint(p, r);
        else
            engine::Sprites::drawPlaceholder(p, r, asked);
    });
}

TableArt TableArt::registerFor(const QString& prefix)
{
    TableArt art;
    art.addPlayer = prefix + QStringLiteral("_add_player");
    art.leaveIcon = prefix + QStringLiteral("_leave_icon");
    registerPicture(art.addPlayer, &paintAddPlayer);
    registerPicture(art.leaveIcon, &paintLeaveIcon);
    for (int i = 0; i < int(kTableColours.size()); ++i) {
        art.backgrounds << prefix + QStringLiteral("_table_bg_") + QString::number(i);
        // The loop index is captured by value, so each background keeps its own colours.
        registerPicture(art.backgrounds.back(), [i](QPainter& p, const QRectF& r) { paintTable(p, r, i); });
    }
    return art;
}

} // namespace games::table
