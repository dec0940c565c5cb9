/*
 * Filters incoming text one code point at a time against a content type and a length limit. The
 * current text is split at the insert position, and each character taken is added to the left
 * part, so later ones are judged as if typed one after another.
 */
#include "engine/widgets/input_filter.h"

#include <algorithm>

namespace engine {

namespace {

bool isTypable(char32_t c)
{
    // isPrint refuses format characters, among them the zero-width joiner that holds emoji
    // sequences together, so they are let in by category.
    return QChar::isPrint(c) || QChar::category(c) == QChar::Other_Format;
}

bool accepts(ContentType type, char32_t c, const QString& before, const QString& after, int position)
{
    if (!isTypable(c))
        return false;
    const bool digit = c >= '0' && c <= '9';
    // A minus sign only at the very front, and nothing may go in front of one.
    const bool minusFollows = after.startsWith(u'-');
    switch (type) {
    case ContentType::Standard:
        return true;
    case ContentType::Alphanumeric:
        return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case ContentType::IntegerNumber:
        if (minusFollows)
            return false;
        return digit || (c == '-' && position == 0);
    case ContentType::DecimalNumber:
        if (minusFollows)
            return false;
        // Both sides count, so 1.2.3 typed into an empty field is taken as 1.23.
        if (c == '.')
            return !before.contains(u'.') && !after.contains(u'.');
        return digit || (c == '-' && position == 0);
    }
    return false;
}

} // namespace

QString acceptedInsert(ContentType type, const QString& current, int position, QStringView typed, int limit)
{
    position = std::clamp(position, 0, int(current.size()));
    QString before = current.left(position);
    const QString after = current.mid(position);
    QString taken;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        char32_t c = typed[i].unicode();
        if (QChar::isLowSurrogate(c))
            continue; // half a character is dropped
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= typed.size() || !typed[i + 1].isLowSurrogate())
                continue;
            c = QChar::surrogateToUcs4(typed[i], typed[i + 1]);
            ++i;
        }
        const int units = QChar::requiresSurrogates(c) ? 2 : 1;
        // Stops instead of skipping: with 4 of 5 units used, an emoji that needs 2 ends the
        // insert, and a letter after it is not taken either. Refused characters use up none of the
        // limit.
        if (limit > 0 && current.size() + taken.size() + units > limit)
            break;
        if (!accepts(type, c, before, after, int(before.size())))
            continue;
        const QString piece = QString::fromUcs4(&c, 1);
        taken += piece;
        before += piece;
    }
    return taken;
}

QString sanitizeInput(ContentType type, QStringView text, int limit)
{
    // Position 0 holds only until something is taken, so --5 becomes -5 for a number.
    return acceptedInsert(type, QString(), 0, text, limit);
}

} // namespace engine
