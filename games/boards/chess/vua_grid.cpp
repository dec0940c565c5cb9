#include "games/boards/chess/vua_grid.h"

#include <QPainter>

namespace games::boards::chess {

namespace {
const QColor kFrame{90, 55, 25};
const QColor kLight{238, 216, 180};
const QColor kDark{176, 124, 82};
} // namespace

void VuaGrid::paint(QPainter& painter, const engine::PaintContext& context)
{
    const QRectF& r = context.rect;
    painter.save();
    painter.setOpacity(context.opacity);
    painter.fillRect(r, kFrame);
    const double s = m_square;
    const QPointF origin(r.center().x() - 4 * s, r.center().y() - 4 * s);
    // Drawn from the top: h1, bottom right, is light whichever way the board is turned.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            painter.fillRect(QRectF(origin + QPointF(column * s, row * s), QSizeF(s, s)),
                             (row + column) % 2 == 1 ? kLight : kDark);
    painter.restore();
}

} // namespace games::boards::chess
