/*
 * Lays out marked-up text with link spans, then paints it and finds the link under a point. The
 * QTextLayout is a cache: changing the content or font size drops it, and ensure rebuilds it when
 * it is missing or the width differs. Painting, bounds and hit-testing each call ensure first and
 * then place the block with origin, so a tap is tested against the same lines that are drawn.
 */
#include "core/ui/link_layout.h"

#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace ui {

LinkLayout::LinkLayout() = default;
LinkLayout::~LinkLayout() = default;

// The built layout is not copied; the copy builds its own from these fields when first needed.
LinkLayout::LinkLayout(const LinkLayout& other)
    : m_markup(other.m_markup), m_links(other.m_links), m_fontSize(other.m_fontSize), m_alignment(other.m_alignment)
{
}

LinkLayout& LinkLayout::operator=(const LinkLayout& other)
{
    if (this != &other) {
        m_markup = other.m_markup;
        m_links = other.m_links;
        m_fontSize = other.m_fontSize;
        m_alignment = other.m_alignment;
        m_layout.reset();
    }
    return *this;
}

void LinkLayout::setContent(const QString& markup, std::vector<LinkSpan> links)
{
    m_markup = markup;
    m_links = std::move(links);
    m_layout.reset();
}

void LinkLayout::setFontSize(int pixels)
{
    // QFont takes only pixel sizes above 0.
    m_fontSize = std::max(1, pixels);
    m_layout.reset();
}

void LinkLayout::ensure(double width) const
{
    if (m_layout && m_width == width)
        return;
    QFont base(engine::Text::defaultFamily());
    base.setPixelSize(m_fontSize);
    QString plain;
    QList<QTextLayout::FormatRange> formats;
    for (const engine::TextRun& run : engine::parseMarkup(m_markup)) {
        QTextCharFormat format;
        if (run.color.isValid())
            format.setForeground(run.color);
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        if (run.italic)
            format.setFontItalic(true);
        // A run of 24 pixels becomes 18 points.
        if (run.size > 0)
            format.setFontPointSize(run.size * 0.75); // pixels to points at 96 dpi
        formats.append({int(plain.size()), int(run.text.size()), format});
        plain += run.text;
    }
    // Link positions count characters of the plain text, after the tags are parsed out, so the
    // underline can be laid over the runs as separate ranges.
    for (const LinkSpan& link : m_links) {
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        formats.append({int(link.start), int(link.length), underline});
    }
    // QTextLayout breaks lines at the separator character, not at a newline. One character
    // replaces one, so the format and link positions still hold.
    plain.replace(u'\n', QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(plain, base);
    m_layout->setFormats(formats);
    QTextOption option;
    // A width of 0 or less means unwrapped lines, which get a very large line width below.
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // Only the horizontal part goes to Qt here; origin applies the vertical part to the whole
    // block.
    option.setAlignment(Qt::Alignment(m_alignment) & Qt::AlignHorizontal_Mask);
    m_layout->setTextOption(option);
    m_layout->beginLayout();
    double y = 0;
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width > 0 ? width : 1e6);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
    m_width = width;
    m_height = y;
}

// Needs ensure to have run for this rect's width, since it uses the measured height. Centred text
// 40 high in a rect from 0 to 100 starts at 50 - 20 = 30.
QPointF LinkLayout::origin(const QRectF& rect) const
{
    const Qt::Alignment align(m_alignment);
    double y = rect.top();
    if (align & Qt::AlignVCenter)
        y = rect.center().y() - m_height / 2;
    else if (align & Qt::AlignBottom)
        y = rect.bottom() - m_height;
    return {rect.left(), y};
}

QRectF LinkLayout::paintBounds(const QRectF& rect) const
{
    if (m_markup.isEmpty())
        return {};
    ensure(rect.width());
    const double margin = std::max(2.0, m_fontSize * 0.25); // italics and tone marks
    return QRectF(origin(rect), QSizeF(rect.width(), m_height)).adjusted(-margin, -margin, margin, margin);
}

void LinkLayout::paint(QPainter& painter, const QRectF& rect, const QColor& pen) const
{
    if (m_markup.isEmpty() || pen.alphaF() <= 0.001)
        return;
    ensure(rect.width());
    // The alpha is applied as painter opacity so that runs with their own colour fade too; the pen
    // is then made opaque, or its alpha would count twice.
    painter.setOpacity(pen.alphaF());
    QColor opaque = pen;
    opaque.setAlphaF(1);
    painter.setPen(opaque);
    m_layout->draw(&painter, origin(rect));
}

int LinkLayout::linkAt(QPointF point, const QRectF& rect) const
{
    if (m_links.empty())
        return -1;
    ensure(rect.width());
    const QPointF p = point - origin(rect);
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        // The lower edge is excluded, so a point on the border of two lines belongs to the second
        // one.
        if (p.y() < line.y() || p.y() >= line.y() + line.height())
            continue;
        // xToCursor returns a position inside the line even for a point beyond its ends, so
        // without this check a tap on the blank space after a closing link would hit it. Half a
        // pixel of slack is allowed on both sides.
        if (p.x() < line.x() + line.cursorToX(line.textStart()) - 0.5
            || p.x() > line.x() + line.cursorToX(line.textStart() + line.textLength()) + 0.5)
            return -1;
        // Asks for the character under the point, not the nearest gap between two, so the right
        // half of a link's last character still counts. A link with start 5 and length 3 matches
        // positions 5, 6 and 7.
        const int at = line.xToCursor(p.x(), QTextLine::CursorOnCharacter);
        for (size_t k = 0; k < m_links.size(); ++k)
            if (at >= m_links[k].start && at < m_links[k].start + m_links[k].length)
                return int(k);
        return -1;
    }
    return -1;
}

} // namespace ui
