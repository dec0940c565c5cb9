#include "engine/graphic.h"

namespace engine {

QColor Graphic::multiply(const QColor& a, const QColor& b)
{
    return QColor::fromRgbF(a.redF() * b.redF(), a.greenF() * b.greenF(), a.blueF() * b.blueF(), a.alphaF() * b.alphaF());
}

QColor Graphic::finalColor(const PaintContext& context) const
{
    QColor c = multiply(m_color, context.tint);
    c.setAlphaF(float(c.alphaF() * context.opacity));
    return c;
}

} // namespace engine
