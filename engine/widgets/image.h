#pragma once

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/paint_cache.h"
#include "engine/widgets/ring_mask.h"

#include <QImage>
#include <QPainterPath>
#include <QRgba64>
#include <QString>

namespace engine {

// A picture by sprite name stretched over the node's rect; with no sprite name, a plain
// (optionally rounded) rectangle in the graphic's colour. Fill draws part of it, for timers.
class Image : public Cloneable<Image, Graphic> {
public:
    enum class Fill { Full, Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(QString sprite) : m_sprite(std::move(sprite)) {}

    const QString& sprite() const { return m_sprite; }
    void setSprite(const QString& sprite);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    QColor borderColor() const { return m_border; }
    void setBorder(const QColor& color, double width);
    Fill fill() const { return m_fill; }
    double fillAmount() const { return m_fillAmount; }
    void setFill(Fill fill, double amount = 1);
    void setFillAmount(double amount);

    void paint(QPainter& painter, const PaintContext& context) override;
    // A plain, square, whole and opaque colour hides whatever lies under it.
    bool coversRect(const PaintContext& context) const override;

private:
    // A radial fill below 1 is drawn from a picture of its current step (see paintRing).
    static constexpr int kMinRingSteps = 120;
    static constexpr qint64 kMaxRingPixels = 512 * 512;
    struct RingLook {
        QSize pixels;
        QSizeF size;
        QRgba64 color{};
        QString sprite;
        quint64 spriteGeneration = 0;
        double cornerRadius = 0;
        QRgba64 border{};
        double borderWidth = 0;
        bool operator==(const RingLook&) const = default;
    };
    static int ringSteps(QSize pixels);
    static QPainterPath ringPie(const QRectF& rect, double amount);
    // Moved or scaled: the ring's picture copied onto whole pixels. False when it cannot be.
    bool paintRing(QPainter& painter, const QRectF& rect, const QColor& color);
    void paintContent(QPainter& painter, const QRectF& rect, const QColor& color) const;
    // The cache keys of this look, made again only when the look changed (its stamp).
    void updateKeys();

    QString m_sprite;
    double m_cornerRadius = 0;
    QColor m_border = Qt::transparent;
    double m_borderWidth = 0;
    Fill m_fill = Fill::Full;
    double m_fillAmount = 1;
    PaintKey m_shapeKey; // look[0] takes the colour at each paint
    PaintKey m_tintKey;  // look[0] the colour, look[1] the sprite's generation
    std::uint64_t m_keyStamp = 0;
    QImage m_ringWhole; // the whole picture of m_ringLook
    RingLook m_ringLook;
    RingMask m_ring;
};

} // namespace engine
