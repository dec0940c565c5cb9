#pragma once

#include "core/ui/link_markup.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace ui {

// The lines of a marked-up text with underlined links, as drawn in a rect (y-down, top-left
// origin), and which link lies under a point of that rect. Laid out again only when the
// text, the font or the width changes.
class LinkLayout {
public:
    LinkLayout();
    ~LinkLayout();
    LinkLayout(const LinkLayout& other);
    LinkLayout& operator=(const LinkLayout& other);

    void setContent(const QString& markup, std::vector<LinkSpan> links);
    void setFontSize(int pixels);
    int fontSize() const { return m_fontSize; }
    void setAlignment(int alignment) { m_alignment = alignment; } // Qt::Alignment flags
    int alignment() const { return m_alignment; }

    void paint(QPainter& painter, const QRectF& rect, const QColor& pen) const;
    // Where painting in `rect` may reach: lines taller than the rect spill over it.
    QRectF paintBounds(const QRectF& rect) const;
    // Index into the links, or -1 when no link character is under the point.
    int linkAt(QPointF point, const QRectF& rect) const;

private:
    void ensure(double width) const;
    QPointF origin(const QRectF& rect) const;

    QString m_markup;
    std::vector<LinkSpan> m_links;
    int m_fontSize = 24;
    int m_alignment = 0x0021; // Qt::AlignLeft | Qt::AlignTop

    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable double m_width = -1;
    mutable double m_height = 0;
};

} // namespace ui
