#include "engine/widgets/text.h"

#include "engine/widgets/markup.h"

#include "engine/engine.h"

#include "engine/paint_bands.h"
#include "engine/paint_cache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <utility>

namespace engine {

namespace {
std::uint64_t g_rasterisations = 0;
} // namespace

std::uint64_t Text::rasterisations()
{
    return g_rasterisations;
}

QString Text::defaultFamily()
{
    return QStringLiteral("DejaVu Sans");
}

Text::Text()
{
    setRaycastTarget(false);
}

Text::Text(QString text, int fontSize) : Text()
{
    m_text = std::move(text);
    m_fontSize = fontSize;
}

Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other), m_text(other.m_text), m_rich(other.m_rich), m_fontSize(other.m_fontSize),
      m_bold(other.m_bold), m_alignment(other.m_alignment), m_wrap(other.m_wrap)
{
}

Text::~Text() = default;

void Text::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    invalidate();
}

void Text::setAlignment(int alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    invalidate();
}

void Text::setRichText(bool rich)
{
    if (rich == m_rich)
        return;
    m_rich = rich;
    invalidate();
}

void Text::setFontSize(int size)
{
    if (std::max(1, size) == m_fontSize)
        return;
    m_fontSize = std::max(1, size);
    invalidate();
}

void Text::setBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    invalidate();
}

void Text::setWrap(bool wrap)
{
    if (wrap == m_wrap)
        return;
    m_wrap = wrap;
    invalidate();
}

QString Text::shownText() const
{
    return m_rich ? markupToPlain(m_text) : m_text;
}

void Text::invalidate()
{
    m_layout.reset();
    m_layoutWidth = -1;
    m_raster = {};
    markChanged();
}

void Text::ensureLayout(double width) const
{
    if (m_layout && m_layoutWidth == width)
        return;
    m_raster = {};
    QFont base(defaultFamily());
    base.setPixelSize(m_fontSize);
    base.setBold(m_bold);

    QString plain;
    QList<QTextLayout::FormatRange> formats;
    if (m_rich) {
        for (const TextRun& run : parseMarkup(m_text)) {
            QTextLayout::FormatRange range;
            range.start = int(plain.size());
            range.length = int(run.text.size());
            if (run.color.isValid())
                range.format.setForeground(run.color);
            if (run.bold)
                range.format.setFontWeight(QFont::Bold);
            if (run.italic)
                range.format.setFontItalic(true);
            if (run.size > 0)
                range.format.setFontPointSize(run.size * 0.75); // pixels to points at 96 dpi
            formats.append(range);
            plain += run.text;
        }
    } else {
        plain = m_text;
    }
    plain.replace(u'\n', QChar::LineSeparator);

    m_layout = std::make_unique<QTextLayout>(plain, base);
    m_layout->setFormats(formats);
    QTextOption option;
    option.setWrapMode(m_wrap && width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(Qt::Alignment(m_alignment) & Qt::AlignHorizontal_Mask);
    m_layout->setTextOption(option);
    // Without wrapping, measure first, then lay the lines out at the widest so each line
    // aligns within the block.
    const bool wrapping = m_wrap && width > 0;
    auto layOut = [this](double lineWidth) {
        m_layout->beginLayout();
        double y = 0;
        double widest = 0;
        for (;;) {
            QTextLine line = m_layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, y));
            y += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        m_layout->endLayout();
        // Where the glyphs are across the block, each line where its alignment puts it.
        double left = 0;
        double right = 0;
        for (int i = 0; i < m_layout->lineCount(); ++i) {
            const QRectF r = m_layout->lineAt(i).naturalTextRect();
            left = i == 0 ? r.left() : std::min(left, r.left());
            right = i == 0 ? r.right() : std::max(right, r.right());
        }
        m_linesLeft = left;
        m_linesWidth = std::max(0.0, right - left);
        return QSizeF(widest, y);
    };
    if (wrapping) {
        m_layoutSize = layOut(width);
    } else {
        const QSizeF natural = layOut(1e6);
        m_layoutSize = layOut(std::max(1.0, std::ceil(natural.width())));
    }
    m_layoutWidth = width;
}

QSizeF Text::preferredSize(double maxWidth) const
{
    ensureLayout(m_wrap ? maxWidth : 0);
    return m_layoutSize;
}

QPointF Text::blockOrigin(const QRectF& r) const
{
    const Qt::Alignment align(m_alignment);
    double x = r.left();
    double y = r.top();
    if (!m_wrap) {
        const double lineWidth = m_layoutSize.width();
        if (align & Qt::AlignHCenter)
            x = r.center().x() - lineWidth / 2;
        else if (align & Qt::AlignRight)
            x = r.right() - lineWidth;
    }
    if (align & Qt::AlignVCenter)
        y = r.center().y() - m_layoutSize.height() / 2;
    else if (align & Qt::AlignBottom)
        y = r.bottom() - m_layoutSize.height();
    return {x, y};
}

double Text::overhang() const
{
    // Italics, tone marks and antialiasing reach a little past the laid-out lines.
    return std::max(2.0, m_fontSize * 0.25);
}

QRectF Text::paintBounds(const QRectF& rect) const
{
    if (m_text.isEmpty())
        return {};
    ensureLayout(m_wrap ? rect.width() : 0);
    const double margin = overhang();
    return QRectF(blockOrigin(rect) + QPointF(m_linesLeft, 0), QSizeF(m_linesWidth, m_layoutSize.height()))
        .adjusted(-margin, -margin, margin, margin);
}

bool Text::rasterise(QPointF scale, const QColor& opaque)
{
    // Only across the lines' glyphs: a short figure in a wide rect keeps a small picture.
    const double width = m_linesWidth;
    // A very large block is drawn directly rather than kept.
    constexpr qint64 kMaxRasterPixels = 1024 * 256;
    const int pad = int(std::ceil(overhang() * std::max(scale.x(), scale.y())));
    const QSize size(int(std::ceil(width * scale.x())) + 2 * pad, int(std::ceil(m_layoutSize.height() * scale.y())) + 2 * pad);
    if (qint64(size.width()) * size.height() > kMaxRasterPixels)
        return false;
    if (m_raster.size() == size && m_rasterScale == scale && m_rasterColor == opaque.rgba())
        return true;
    ++g_rasterisations;
    m_raster = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_raster.fill(Qt::transparent);
    QPainter p(&m_raster);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(pad, pad);
    p.scale(scale.x(), scale.y());
    p.setPen(opaque);
    m_layout->draw(&p, QPointF(-m_linesLeft, 0));
    m_rasterScale = scale;
    m_rasterPad = pad;
    m_rasterColor = opaque.rgba();
    return true;
}

bool Text::paintFromRaster(QPainter& painter, QPointF blockOrigin, const QColor& opaque, double alpha)
{
    const QPointF origin = blockOrigin + QPointF(m_linesLeft, 0); // the raster's left
    // Unturned text is drawn from its pixels, laid out and rasterised once per look.
    const QTransform t = painter.worldTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return false;
    const QPointF scale(t.m11(), t.m22());
    // A frame may paint a text more than once (once per changed rect it lies in): the scale
    // it had is that of the last frame that painted it.
    const Engine* e = engine();
    const std::uint64_t frame = e ? e->clock().frameCount() : 0;
    if (frame != m_paintFrame || !e) {
        m_lastFrameScale = m_paintScale;
        m_paintScale = scale;
        m_paintFrame = frame;
    }
    if (m_lastFrameScale != scale && m_rasterScale != scale && !m_rasterScale.isNull() && PaintCache::standInsAllowed()) {
        // The scale moves (a count swelling): the text is rasterised at the scale it had, even
        // when its figures change, and scaled, until the scale holds still for a frame; every
        // scale of its own would also cost the font a new cache of glyphs.
        if (!rasterise(m_rasterScale, opaque))
            return false;
        paintRasterScaled(painter, t.map(origin), scale, alpha);
        PaintCache::noteStandIn();
        return true;
    }
    if (!rasterise(scale, opaque))
        return false;
    const QPointF at = t.map(origin);
    painter.save();
    painter.resetTransform();
    painter.setOpacity(alpha);
    painter.drawImage(QPoint(qRound(at.x()) - m_rasterPad, qRound(at.y()) - m_rasterPad), m_raster);
    painter.restore();
    return true;
}

void Text::paintRasterScaled(QPainter& painter, QPointF at, QPointF scale, double alpha) const
{
    const double kx = scale.x() / m_rasterScale.x();
    const double ky = scale.y() / m_rasterScale.y();
    const QRectF device(at.x() - m_rasterPad * kx, at.y() - m_rasterPad * ky, m_raster.width() * kx, m_raster.height() * ky);
    painter.save();
    painter.resetTransform();
    painter.setOpacity(alpha);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawInBands(painter, device.toAlignedRect(), kOneSpanRows, [&] { painter.drawImage(device, m_raster); });
    painter.restore();
}

void Text::paint(QPainter& painter, const PaintContext& context)
{
    const QColor color = finalColor(context);
    if (color.alphaF() <= 0.001 || m_text.isEmpty())
        return;
    const QRectF& r = context.rect;
    ensureLayout(m_wrap ? r.width() : 0);
    const QPointF origin = blockOrigin(r);
    // Runs without their own colour take the pen; coloured runs keep theirs but share the alpha.
    const double alpha = color.alphaF() < 0.999 ? color.alphaF() : 1.0;
    QColor opaque = color;
    opaque.setAlphaF(1);
    if (paintFromRaster(painter, origin, opaque, alpha))
        return;
    painter.setOpacity(alpha);
    painter.setPen(opaque);
    m_layout->draw(&painter, origin);
}

} // namespace engine
