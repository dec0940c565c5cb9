#pragma once

#include <QPainter>
#include <QRect>
#include <QTransform>
#include <algorithm>

namespace engine {

// Qt's raster painter hands a blend of about a hundred spans or more to its worker threads,
// which costs far more in waking and waiting than the pixels do. Drawing under clips of a
// few device rows keeps each blend small enough for the calling thread; the pixels are the
// same, as a pixel's coverage does not depend on the clip.
//
// Rows a band may have: a draw of one span a row (a picture through a transform, a fill
// without smoothed edges), of up to three (a fill with smoothed edges), of many (a shape).
inline constexpr int kOneSpanRows = 64;
inline constexpr int kEdgeSpanRows = 24;
inline constexpr int kShapeRows = 8;

// Runs `draw` once per band of `rows` device rows over `area` (device pixels), each time
// under the painter's clip narrowed to the band; once, as it is, when `area` is that low.
template <class F>
void drawInBands(QPainter& painter, QRect area, int rows, F&& draw)
{
    const QTransform world = painter.worldTransform();
    if (area.height() > rows && painter.hasClipping()) // no band where nothing shows
        area &= world.mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (area.height() <= rows) {
        draw();
        return;
    }
    for (int y = area.top(); y <= area.bottom(); y += rows) {
        painter.save();
        painter.resetTransform();
        painter.setClipRect(QRect(area.left(), y, area.width(), std::min(rows, area.bottom() + 1 - y)), Qt::IntersectClip);
        painter.setWorldTransform(world);
        draw();
        painter.restore();
    }
}

} // namespace engine
