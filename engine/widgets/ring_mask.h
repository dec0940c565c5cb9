#pragma once

#include <QImage>
#include <QPointF>

namespace engine {

// The pixels of a clock's radial fill: a picture shown through the sector from twelve o'clock
// clockwise through a share of the turn, its two edges smoothed over a pixel. From one share
// to the next only the pixels about the moving edge are worked out again, from the whole
// picture (never from the last result, so nothing accumulates).
class RingMask {
public:
    // `whole` premultiplied; `scale` is device pixels per unit of the drawing on each axis,
    // where the sector's angles are.
    void reset(const QImage& whole, QPointF scale);
    bool isNull() const { return m_whole.isNull(); }
    // The picture at `amount` (0 to 1).
    const QImage& show(double amount);

private:
    struct Sector;
    Sector sector(double amount) const;
    void apply(const Sector& s, int left, int top, int right, int bottom);

    QImage m_whole;
    QImage m_shown;
    QPointF m_scale{1, 1};
    double m_amount = -1; // of m_shown; -1: none yet
};

} // namespace engine
