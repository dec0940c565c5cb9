/*
 * Fills the node's rect with wood and draws the board's lines centred in it, every point being
 * computed from one origin and the square size.
 */
#include "games/boards/xiangqi/board_grid.h"

#include "games/boards/xiangqi/xiangqi_pieces.h"

#include <QPainter>

namespace games::boards::xiangqi {

namespace {
const QColor kWood{222, 184, 120};
const QColor kLine{90, 50, 20};
} // namespace

void BoardGrid::paint(QPainter& painter, const engine::PaintContext& context)
{
    const QRectF& r = context.rect;
    painter.save();
    painter.setOpacity(context.opacity);
    painter.fillRect(r, kWood);
    const double s = m_square;
    // The grid is 8 squares wide and 9 high, so half of each is taken off the centre: with s = 50
    // the origin lies 200 left of it and 225 above.
    const QPointF origin(r.center().x() - 4 * s, r.center().y() - 4.5 * s);
    auto at = [&](double col, double row) { return origin + QPointF(col * s, row * s); };
    painter.setPen(QPen(kLine, 2));
    for (int row = 0; row < kRows; ++row)
        painter.drawLine(at(0, row), at(8, row));
    for (int col = 0; col < kColumns; ++col) {
        if (col == 0 || col == 8) {
            painter.drawLine(at(col, 0), at(col, 9));
            continue;
        }
        // The river cuts the inner files.
        painter.drawLine(at(col, 0), at(col, 4));
        painter.drawLine(at(col, 5), at(col, 9));
    }
    // A palace covers columns 3 to 5 and three rows, starting at row 0 or row 7.
    for (double top : {0.0, 7.0}) {
        painter.drawLine(at(3, top), at(5, top + 2));
        painter.drawLine(at(5, top), at(3, top + 2));
    }
    painter.restore();
}

} // namespace games::boards::xiangqi
