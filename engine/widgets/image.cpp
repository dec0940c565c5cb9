#include "engine/widgets/image.h"

#include "engine/paint_bands.h"
#include "engine/paint_cache.h"
#include "engine/sprites.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

void Image::setSprite(const QString& sprite)
{
    if (sprite == m_sprite)
        return;
    m_sprite = sprite;
    markChanged();
}

void Image::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    markChanged();
}

void Image::setBorder(const QColor& color, double width)
{
    if (color == m_border && width == m_borderWidth)
        return;
    m_border = color;
    m_borderWidth = width;
    markChanged();
}

void Image::setFill(Fill fill, double amount)
{
    if (fill != m_fill) {
        m_fill = fill;
        markChanged();
    }
    setFillAmount(amount);
}

void Image::setFillAmount(double amount)
{
    const double clamped = std::clamp(amount, 0.0, 1.0);
    if (clamped == m_fillAmount)
        return;
    m_fillAmount = clamped;
    markChanged();
}

void Image::updateKeys()
{
    if (m_keyStamp == lookStamp())
        return;
    m_keyStamp = lookStamp();
    m_shapeKey = PaintKey(PaintKey::Kind::Shape, QString(),
                          {0, std::bit_cast<quint64>(m_cornerRadius), quint64(m_border.rgba64()),
                           std::bit_cast<quint64>(m_borderWidth)});
    m_tintKey = PaintKey(PaintKey::Kind::Tint, m_sprite);
}

bool Image::coversRect(const PaintContext& context) const
{
    return m_sprite.isEmpty() && m_cornerRadius <= 0 && m_borderWidth <= 0 && m_fillAmount >= 1 &&
           finalColor(context).alpha() == 255;
}

void Image::paint(QPainter& painter, const PaintContext& context)
{
    const QColor color = finalColor(context);
    if (color.alphaF() <= 0.001 || m_fillAmount <= 0)
        return;
    updateKeys();
    const QRectF& r = context.rect;
    if (m_fill == Fill::Radial && m_fillAmount < 1 && paintRing(painter, r, color))
        return;
    painter.save();
    switch (m_fill) {
    case Fill::Full:
        break;
    case Fill::Horizontal:
        painter.setClipRect(QRectF(r.left(), r.top(), r.width() * m_fillAmount, r.height()), Qt::IntersectClip);
        break;
    case Fill::Vertical: {
        const double h = r.height() * m_fillAmount;
        painter.setClipRect(QRectF(r.left(), r.bottom() - h, r.width(), h), Qt::IntersectClip);
        break;
    }
    case Fill::Radial:
        // Turned or sheared: the pie goes through the painter as it is.
        if (m_fillAmount < 1)
            painter.setClipPath(ringPie(r, m_fillAmount), Qt::IntersectClip);
        break;
    }
    paintContent(painter, r, color);
    painter.restore();
}

int Image::ringSteps(QSize pixels)
{
    // The pie's edge moves by less than a pixel at the rect's corners from one step to the next.
    return std::max(kMinRingSteps, int(std::ceil(M_PI * std::hypot(pixels.width(), pixels.height()))));
}

QPainterPath Image::ringPie(const QRectF& r, double amount)
{
    // Clockwise from twelve o'clock, as a turn timer empties.
    QPainterPath pie;
    const QPointF c = r.center();
    const double radius = std::hypot(r.width(), r.height());
    pie.moveTo(c);
    pie.arcTo(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 90, -360 * amount);
    pie.closeSubpath();
    return pie;
}

bool Image::paintRing(QPainter& painter, const QRectF& r, const QColor& color)
{
    const std::optional<DeviceBlit> blit = PaintCache::snap(painter.worldTransform(), r);
    if (!blit || blit->mirrorX || blit->mirrorY)
        return false;
    const QSize pixels = blit->rect.size();
    if (qint64(pixels.width()) * pixels.height() > kMaxRingPixels)
        return false;
    // The ring of the current step, made again only when the step or the look changes: a
    // clock's fill moves every frame, its picture by a pixel every few.
    const int steps = ringSteps(pixels);
    const int step = std::clamp(int(std::lround(m_fillAmount * steps)), 1, steps);
    const RingLook look{pixels,         r.size(), color.rgba64(), m_sprite,
                        m_sprite.isEmpty() ? 0 : Sprites::generation(m_sprite),
                        m_cornerRadius, m_border.rgba64(), m_borderWidth};
    const QTransform toPixels = QTransform::fromTranslate(-r.left(), -r.top()) *
                                QTransform::fromScale(pixels.width() / r.width(), pixels.height() / r.height());
    const bool newLook = m_ringWhole.isNull() || !(look == m_ringLook);
    if (newLook) {
        // The whole picture once per look.
        m_ringWhole = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        if (m_ringWhole.isNull())
            return false;
        m_ringWhole.fill(Qt::transparent);
        QPainter p(&m_ringWhole);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setTransform(toPixels);
        paintContent(p, r, color);
        p.end();
        m_ringLook = look;
    }
    if (newLook)
        m_ring.reset(m_ringWhole, QPointF(toPixels.m11(), toPixels.m22()));
    // Only the pixels about the moving edge change from one step to the next.
    const QImage& shown = m_ring.show(double(step) / steps);
    PaintCache::blit(painter, *blit, shown);
    return true;
}

void Image::paintContent(QPainter& painter, const QRectF& rect, const QColor& color) const
{
    if (m_sprite.isEmpty()) {
        if (m_cornerRadius <= 0 && m_borderWidth <= 0) {
            PaintCache::fillRect(painter, rect, color);
            return;
        }
        // Rounded or bordered shapes are rasterised once per look and size. Without a border
        // the colour's alpha is the copy's opacity, so a fading panel is made once.
        PaintKey key = m_shapeKey;
        QColor fill = color;
        const bool bordered = m_borderWidth > 0 && m_border.alpha() > 0;
        if (!bordered && color.alpha() < 255) {
            fill.setAlpha(255);
            painter.setOpacity(painter.opacity() * color.alphaF());
        }
        key.look[0] = quint64(fill.rgba64());
        const double radius = m_cornerRadius;
        const double borderWidth = m_borderWidth;
        QColor border = m_border;
        border.setAlphaF(border.alphaF() * color.alphaF());
        // One colour inside its corners and border: a large panel is kept only as large as
        // its corners need.
        const double corner = std::max(0.0, radius) + std::max(0.0, borderWidth);
        PaintCache::drawSliced(painter, rect, key, QSizeF(corner, corner), [&](QPainter& p, const QRectF& r) {
            p.setBrush(fill);
            p.setPen(borderWidth > 0 ? QPen(border, borderWidth) : QPen(Qt::NoPen));
            const QRectF inner = r.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
            // A few spans a row, in bands: a tall shape at once is blended on Qt's threads.
            const QRect device = p.worldTransform().mapRect(r).toAlignedRect().adjusted(-1, -1, 1, 1);
            drawInBands(p, device, kShapeRows, [&] {
                if (radius > 0)
                    p.drawRoundedRect(inner, radius, radius);
                else
                    p.drawRect(inner);
            });
        });
        return;
    }
    const bool plainTint = color.red() == 255 && color.green() == 255 && color.blue() == 255;
    if (plainTint) {
        painter.setOpacity(color.alphaF());
        Sprites::draw(painter, rect, m_sprite);
        return;
    }
    // Tint: the picture multiplied by the colour, keeping the picture's alpha; made once per
    // sprite, colour and pixel size.
    QColor opaque = color;
    opaque.setAlphaF(1);
    PaintKey key = m_tintKey;
    key.look[0] = quint64(opaque.rgba64());
    key.look[1] = Sprites::generation(m_sprite);
    const QString& sprite = m_sprite;
    painter.setOpacity(color.alphaF());
    PaintCache::draw(
        painter, rect, key,
        [&sprite, &opaque](QPainter& lp, const QRectF& r) {
            Sprites::draw(lp, r, sprite);
            lp.setCompositionMode(QPainter::CompositionMode_Multiply);
            lp.fillRect(r, opaque);
            lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            Sprites::draw(lp, r, sprite);
        },
        PaintCache::Keep::Always, PaintCache::Uncached::Layer);
}

} // namespace engine
