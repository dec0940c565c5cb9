/*
 * Measures a string in the label itself to keep it on one line. One function steps the font size
 * down, the other searches for the longest start that fits.
 */
#include "core/ui/one_line_text.h"

#include "engine/node.h"
#include "engine/widgets/text.h"

namespace ui {

namespace {

const QString kCutMark = QStringLiteral("...");

bool fits(const engine::Text& text)
{
    return text.preferredSize(0).width() <= text.node()->rect().width();
}

// The first `count` characters, never splitting a surrogate pair.
QString leftChars(const QString& value, qsizetype count)
{
    if (count > 0 && count < value.size() && value.at(count - 1).isHighSurrogate())
        --count;
    return value.left(count);
}

} // namespace

void setShrunkToWidth(engine::Text& text, const QString& value, int fontSize, int smallest)
{
    text.setWrap(false);
    text.setText(value);
    int size = fontSize;
    text.setFontSize(size);
    while (size > smallest && text.node() && !fits(text))
        text.setFontSize(--size);
}

void setCutToWidth(engine::Text& text, const QString& value)
{
    text.setWrap(false);
    text.setText(value);
    if (!text.node() || fits(text))
        return;
    // The longest start that fits with the mark after it.
    qsizetype low = 0;
    qsizetype high = value.size();
    while (low < high) {
        // Rounding up keeps mid above low, so the search ends: with low 3 and high 4, mid is 4,
        // where rounding down would try 3 forever.
        const qsizetype mid = (low + high + 1) / 2;
        text.setText(leftChars(value, mid) + kCutMark);
        if (fits(text))
            low = mid;
        else
            high = mid - 1;
    }
    // The label still holds the last length tried, which may have been too wide, so the result is
    // set again. With low 0 only the mark is left.
    text.setText(leftChars(value, low).trimmed() + kCutMark);
}

} // namespace ui
