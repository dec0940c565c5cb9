#pragma once

#include "engine/component.h"
#include "engine/graphic.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <memory>

class QTextLayout;

namespace engine {

// A text in the node's rect. With rich text on (the default) our small markup applies (see
// markup.h); with it off every character is drawn as it is. Texts do not take the pointer
// unless asked to.
class Text : public Cloneable<Text, Graphic> {
public:
    static QString defaultFamily();

    Text();
    explicit Text(QString text, int fontSize = 24);
    Text(const Text& other);
    ~Text() override;

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool richText() const { return m_rich; }
    void setRichText(bool rich);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    bool bold() const { return m_bold; }
    void setBold(bool bold);
    int alignment() const { return m_alignment; } // Qt::Alignment flags
    void setAlignment(int alignment);
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap);
    // The characters a reader sees.
    QString shownText() const;
    // Width and height the text needs when wrapped at `maxWidth` (no wrap when <= 0).
    QSizeF preferredSize(double maxWidth = 0) const;

    void paint(QPainter& painter, const PaintContext& context) override;
    QRectF paintBounds(const QRectF& rect) const override;

    // How many times texts had their pixels made, all texts together.
    static std::uint64_t rasterisations();

private:
    void invalidate();
    void ensureLayout(double width) const;
    // Where the laid-out block starts in `rect` (y-down drawing coordinates).
    QPointF blockOrigin(const QRectF& rect) const;
    double overhang() const;
    bool paintFromRaster(QPainter& painter, QPointF blockOrigin, const QColor& opaque, double alpha);
    // The laid-out text as pixels at `scale`, unless already; false when too large to keep.
    bool rasterise(QPointF scale, const QColor& opaque);
    // The kept pixels scaled from their scale to `scale`, their block origin at device `at`.
    void paintRasterScaled(QPainter& painter, QPointF at, QPointF scale, double alpha) const;

    QString m_text;
    bool m_rich = true;
    int m_fontSize = 24;
    bool m_bold = false;
    int m_alignment = 0x0084; // Qt::AlignCenter
    bool m_wrap = true;

    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable double m_layoutWidth = -1;
    mutable QSizeF m_layoutSize;
    mutable double m_linesLeft = 0; // the lines' glyphs across the block
    mutable double m_linesWidth = 0;
    // The laid-out text as pixels, kept while text, font, size, colour and scale stay.
    mutable QImage m_raster; // dropped with the layout it was drawn from
    QPointF m_rasterScale;
    int m_rasterPad = 0;
    QRgb m_rasterColor = 0;
    QPointF m_paintScale; // the scale of the last frame that painted the text
    QPointF m_lastFrameScale; // and of the frame before
    std::uint64_t m_paintFrame = 0;
};

} // namespace engine
