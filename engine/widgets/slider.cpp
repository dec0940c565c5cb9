/*
 * Turns pointer positions into a value within a range and shows it. Pointer events pass through
 * setFromPointer and setNormalizedValue to setValue, which constrains the value, calls placeNodes
 * and raises the event only when the value differs. The display follows normalizedValue, either
 * through the anchors of the given nodes or, without any, in paint.
 */
#include "engine/widgets/slider.h"

#include "engine/clone_map.h"
#include "engine/node.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setRange(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    // std::clamp in constrain requires the lower limit to come first.
    if (min > max)
        std::swap(min, max);
    m_min = min;
    m_max = max;
    markChanged();
    setValue(m_value);
}

double Slider::constrain(double value) const
{
    value = std::clamp(value, m_min, m_max);
    const double lowest = std::ceil(m_min);
    const double highest = std::floor(m_max);
    // Clamping again after rounding keeps the result in range: in 0.5..3.5, the value 3.5 rounds
    // to 4 and comes back to 3. In 0.2..0.8 lowest is 1 and highest 0, so fractions stay.
    if (m_wholeNumbers && lowest <= highest) // a range without a whole number keeps fractions
        value = std::clamp(std::round(value), lowest, highest);
    return value;
}

void Slider::setValue(double value, bool notify)
{
    if (std::isnan(value))
        return;
    value = constrain(value);
    // Also ends the recursion when a callback sets the same value again.
    if (value == m_value)
        return;
    m_value = value;
    placeNodes();
    if (notify)
        m_onValueChanged.raise(m_value);
}

double Slider::normalizedValue() const
{
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
}

void Slider::setNormalizedValue(double t, bool notify)
{
    if (std::isnan(t))
        return;
    setValue(m_min + std::clamp(t, 0.0, 1.0) * (m_max - m_min), notify);
}

void Slider::setWholeNumbers(bool on)
{
    m_wholeNumbers = on;
    setValue(m_value);
}

void Slider::setFillNode(Node* node)
{
    m_fill = node;
    placeNodes();
}

void Slider::setHandleNode(Node* node)
{
    m_handle = node;
    placeNodes();
}

void Slider::setColors(const QColor& track, const QColor& fill, const QColor& handle)
{
    m_trackColor = track;
    m_fillColor = fill;
    m_handleColor = handle;
    markChanged();
}

// Only the horizontal anchors change: the fill stretches from 0 to t, while both of the handle's
// meet at t.
void Slider::placeNodes()
{
    markChanged();
    const double t = normalizedValue();
    if (Node* fill = m_fill.get())
        fill->setAnchors(QPointF(0, fill->anchorMin().y()), QPointF(t, fill->anchorMax().y()));
    if (Node* handle = m_handle.get())
        handle->setAnchors(QPointF(t, handle->anchorMin().y()), QPointF(t, handle->anchorMax().y()));
}

void Slider::setFromPointer(QPointF world)
{
    // The pointer is read in the rect the moved nodes are anchored in, so the handle sits under it.
    const Node* area = m_handle ? m_handle->parent() : m_fill ? m_fill->parent() : node();
    if (!area)
        area = node();
    const QRectF r = area->rect();
    // The self-drawn handle's centre stops half the height short of either end. In a 200 by 20
    // rect, a pointer 55 from the left gives (55 - 10) / 180 = 0.25.
    const double inset = drawsItself() ? r.height() / 2 : 0;
    const double span = r.width() - 2 * inset;
    const double x = area->worldToLocal(world).x();
    const double t = span > 0 ? (x - r.left() - inset) / span : 0;
    setNormalizedValue(std::isfinite(t) ? t : 0);
}

void Slider::onPointerDown(const PointerEvent& event)
{
    if (m_interactable)
        setFromPointer(event.position);
}

void Slider::onPointerUp(const PointerEvent&)
{
    m_dragging = false;
}

void Slider::onBeginDrag(const PointerEvent& event)
{
    if (!m_interactable)
        return;
    m_dragging = true;
    setFromPointer(event.position);
}

void Slider::onDrag(const PointerEvent& event)
{
    // A drag begun while the slider was not interactable stays ignored even if it is enabled
    // midway, as m_dragging was not set.
    if (m_interactable && m_dragging)
        setFromPointer(event.position);
}

void Slider::remapReferences(const CloneMap& map)
{
    m_fill = map.map(m_fill);
    m_handle = map.map(m_handle);
}

void Slider::paint(QPainter& painter, const PaintContext& context)
{
    if (!drawsItself())
        return;
    const QRectF& r = context.rect;
    const double radius = std::min(r.height(), r.width()) / 2;
    if (radius <= 0)
        return;
    const double trackH = std::max(2.0, r.height() * 0.36);
    const QRectF track(r.left(), r.center().y() - trackH / 2, r.width(), trackH);
    // Mirrors setFromPointer for a rect wider than tall: 0.25 in 200 by 20 puts the centre at 10 +
    // 45 = 55.
    const double handleX = r.left() + radius + normalizedValue() * std::max(0.0, r.width() - 2 * radius);
    const QColor dim = m_interactable ? QColor(Qt::white) : QColor(150, 150, 150, 190);
    auto shade = [&](const QColor& c) { return multiply(finalColor(context), multiply(c, dim)); };

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(m_trackColor));
    painter.drawRoundedRect(track, trackH / 2, trackH / 2);
    painter.setBrush(shade(m_fillColor));
    // The fill ends at the handle's centre, so the disc drawn afterwards covers its rounded end.
    painter.drawRoundedRect(QRectF(track.left(), track.top(), handleX - track.left(), trackH), trackH / 2, trackH / 2);
    painter.setBrush(shade(m_handleColor));
    painter.drawEllipse(QPointF(handleX, r.center().y()), radius, radius);
    painter.restore();
}

} // namespace engine
