#pragma once

#include "engine/component.h"
#include "engine/input.h"

#include <QColor>
#include <QRectF>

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
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }
    bool isHitTarget() const override { return m_raycastTarget; }

    virtual void paint(QPainter& painter, const PaintContext& context) = 0;

    // The graphic's colour times its node's tint and the opacity down the tree.
    QColor finalColor(const PaintContext& context) const;
    static QColor multiply(const QColor& a, const QColor& b);

private:
    QColor m_color = Qt::white;
    bool m_raycastTarget = true;
};

} // namespace engine
