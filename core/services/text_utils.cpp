/*
 * String helpers without shared state, for removing tags, shortening text and naming built-in
 * pictures.
 */
#include "core/services/text_utils.h"

namespace Utils {

QString StripRichText(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open + 1);
        // With no closing bracket left, the rest is copied unchanged, its opening bracket
        // included, and the loop ends.
        if (close < 0) {
            plain += QStringView(text).mid(from);
            break;
        }
        plain += QStringView(text).mid(from, open - from);
        from = close + 1;
    }
    return plain;
}

QString CutText(const QString& text, int max)
{
    const qsizetype keep = qMax(max, 0);
    if (text.size() <= keep)
        return text;
    qsizetype cut = keep;
    // Reading text[cut] stays in range because the text is longer than keep here. Lengths are
    // UTF-16 units and the dots come on top: "abcdef" with max 3 gives "abc...".
    if (cut > 0 && text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("...");
}

QString FakeName(const QString& /*name*/, int n)
{
    return QStringLiteral("fake") + QString::number(n);
}

} // namespace Utils
