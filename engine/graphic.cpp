/*
 * Keeps a graphic's colour and look stamp, renewing the stamp on each change and telling the
 * engine when a visible graphic changed.
 */
#include "engine/graphic.h"

#include "engine/engine.h"

namespace engine {

Graphic::Graphic() : m_lookStamp(Engine::newLookStamp()) {}

// The copy takes a stamp of its own, so a display list cannot mistake it for its source.
Graphic::Graphic(const Graphic& other)
    : Component(other), HitTarget(other), m_color(other.m_color), m_raycastTarget(other.m_raycastTarget),
      m_lookStamp(Engine::newLookStamp())
{
}

void Graphic::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    markChanged();
}

void Graphic::markChanged()
{
    m_lookStamp = Engine::newLookStamp();
    noteGraphicsChanged();
    if (isActiveAndEnabled()) // a hidden graphic is drawn afresh when it shows
        Engine::noteLookChange();
}

QColor Graphic::multiply(const QColor& a, const QColor& b)
{
    return QColor::fromRgbF(a.redF() * b.redF(), a.greenF() * b.greenF(), a.blueF() * b.blueF(), a.alphaF() * b.alphaF());
}

QColor Graphic::finalColor(const PaintContext& context) const
{
    QColor c = multiply(m_color, context.tint);
    // Colour alpha 0.8, tint alpha 0.5 and opacity 0.5 give 0.2.
    c.setAlphaF(float(c.alphaF() * context.opacity));
    return c;
}

} // namespace engine
