/*
 * Draws the field as one unwrapped line of plain text: the box, then the clipped text or
 * placeholder, then the caret. The line is shaped anew on each paint, and that one layout gives
 * both the caret's x and the glyphs, so the two agree. m_scrollX carries over between paints, so
 * the text shifts only when the caret would leave the box or the text has become too short for the
 * old shift.
 */
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace engine {

std::unique_ptr<QTextLayout> InputField::lineFor(const QString& shown) const
{
    QFont font(Text::defaultFamily());
    font.setPixelSize(m_fontSize);
    // An empty text still needs a line to measure the caret against; a space gives it one.
    auto layout = std::make_unique<QTextLayout>(shown.isEmpty() ? QStringLiteral(" ") : shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(1e7);
    layout->endLayout();
    return layout;
}

void InputField::paint(QPainter& painter, const PaintContext& context)
{
    const QRectF& r = context.rect;
    const QColor tint = finalColor(context);
    const QColor dim = m_interactable ? QColor(Qt::white) : QColor(170, 170, 170, 200);
    auto shade = [&](const QColor& c) { return multiply(tint, multiply(c, dim)); };
    painter.save();
    if (!node() || !node()->getComponent<Image>()) {
        const double radius = std::min(8.0, r.height() / 4);
        painter.setBrush(shade(m_background));
        painter.setPen(QPen(shade(m_editing ? m_focusBorder : m_border), m_editing ? 2 : 1));
        painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    const QRectF inner = r.adjusted(m_padding, 0, -m_padding, 0);
    m_lastInner = inner;
    if (inner.width() <= 0 || inner.height() <= 0) {
        painter.restore();
        return;
    }
    painter.setClipRect(inner, Qt::IntersectClip);

    const QString shown = shownText();
    const bool placeholder = shown.isEmpty() && !m_placeholder.isEmpty();
    const auto layout = lineFor(placeholder ? m_placeholder : shown);
    const QTextLine line = layout->lineAt(0);
    // Before a placeholder the caret stays at 0, since those characters are not the field's text.
    // An empty text also gives 0, although its layout holds a space.
    const double caretX = placeholder ? 0 : line.cursorToX(std::clamp(m_caret, 0, int(shown.size())));
    // Keep the caret inside the box: shift the text left as it grows, back as it shrinks.
    if (caretX - m_scrollX > inner.width() - 2)
        m_scrollX = caretX - inner.width() + 2;
    if (caretX - m_scrollX < 0)
        m_scrollX = caretX;
    // With an inner width of 200 and the caret at 250 the shift becomes 52, so the caret lands at
    // 198 with its 2 units of width in view. If the text then shrinks to 150, the upper bound is 0
    // and the text slides back.
    m_scrollX = std::clamp(m_scrollX, 0.0, std::max(0.0, line.naturalTextWidth() - inner.width() + 2));
    if (placeholder)
        m_scrollX = 0;

    const double top = inner.center().y() - line.height() / 2;
    const QColor ink = shade(placeholder ? m_placeholderColor : m_textColor);
    QColor opaque = ink;
    opaque.setAlphaF(1);
    // The colour's alpha goes into the painter's opacity and the pen is opaque, so the caret
    // filled below fades with the text.
    painter.setOpacity(ink.alphaF());
    painter.setPen(opaque);
    layout->draw(&painter, QPointF(inner.left() - m_scrollX, top));

    // Lit in the first half of each unit of m_blink: 2.3 shows the caret, 2.7 hides it.
    const bool caretOn = m_editing && std::fmod(m_blink, 1.0) < 0.5;
    if (caretOn) {
        const double x = std::round(inner.left() + caretX - m_scrollX);
        painter.fillRect(QRectF(x, top + 2, 2, line.height() - 4), opaque);
    }
    painter.restore();
}

} // namespace engine
