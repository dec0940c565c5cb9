#pragma once

#include "engine/component.h"
#include "engine/input.h"

#include <QColor>
#include <QRectF>
#include <cstdint>

class QPainter;

namespace engine {

// What the renderer hands a graphic: its node's rect in local y-down drawing coordinates
// (top-left origin, as QPainter expects), the opacity down the tree and the node's tint.
struct PaintContext {
    QRectF rect;
    double opacity = 1;
    QColor tint = Qt::white;
};

// A component that draws itself into its node's rect. By default the pointer can hit it.
class Graphic : public Component, public HitTarget {
public:
    Graphic();
    Graphic(const Graphic& other);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }
    bool isHitTarget() const override { return m_raycastTarget; }

    virtual void paint(QPainter& painter, const PaintContext& context) = 0;

    // What the graphic draws changed (a text, a picture, a fill): the next frame repaints it.
    // Changes to its node (place, size, order, opacity, tint, activity) are seen without this.
    void markChanged();
    // Different whenever the look may differ, also between two graphics at one address.
    std::uint64_t lookStamp() const { return m_lookStamp; }
    // Where painting may reach, in the coordinates of `rect` (the node's drawing rect);
    // graphics that overflow their rect (unwrapped text, particles) say how far.
    virtual QRectF paintBounds(const QRectF& rect) const { return rect; }
    // True when painting now covers the whole rect with opaque pixels, so nothing under it
    // needs drawing.
    virtual bool coversRect(const PaintContext&) const { return false; }

    // The graphic's colour times its node's tint and the opacity down the tree.
    QColor finalColor(const PaintContext& context) const;
    static QColor multiply(const QColor& a, const QColor& b);

private:
    QColor m_color = Qt::white;
    bool m_raycastTarget = true;
    std::uint64_t m_lookStamp;
};

} // namespace engine
