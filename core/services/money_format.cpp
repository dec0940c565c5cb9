/*
 * Turns chip amounts into display text and reads such text back, in integer arithmetic throughout.
 * Each short form handles the range in which it differs and hands the rest to FormatShortMoney,
 * which in turn leaves small and negative values to FormatThousands. ParseMoney undoes the comma
 * grouping but not the unit letters.
 */
#include "core/services/money_format.h"

#include <limits>

namespace Utils {

namespace {

// The 64-bit type here carries through the products below; 10^12 would not fit a 32-bit integer.
constexpr qint64 kThousand = 1000;
constexpr qint64 kMillion = 1000 * kThousand;
constexpr qint64 kBillion = 1000 * kMillion;
constexpr qint64 kTrillion = 1000 * kBillion;

QString Unit(char letter, bool space)
{
    return space ? QStringLiteral(" ") + QLatin1Char(letter) : QString(QLatin1Char(letter));
}

// For the non-negative values of the short forms only; halves round up, away from zero.
qint64 RoundedQuotient(qint64 value, qint64 divisor)
{
    // Doubling the remainder compares it with half the divisor without fractions: 1499 by 1000
    // leaves 499, and 998 is below 1000, so 1; 1500 leaves 500, so 2.
    return value / divisor + (value % divisor * 2 >= divisor ? 1 : 0);
}

QString GroupDigits(const QString& digits)
{
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is left: in "1234567" before the 2 (6
        // left) and the 5 (3 left). Expects no sign, which would be counted as a digit.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits[i];
    }
    return grouped;
}

// The exact quotient in its shortest decimal form: 1500000 / 10^6 -> "1.5", 2000000 -> "2".
QString ExactDecimal(qint64 value, qint64 divisor)
{
    QString text = QString::number(value / divisor);
    const qint64 rest = value % divisor;
    if (rest == 0)
        return text;
    // For 1050000 by 10^6 the rest is 50000; adding the divisor gives 1050000, and dropping its
    // first digit leaves "050000", trimmed to "05", so the text is "1.05".
    QString fraction = QString::number(rest + divisor).mid(1); // keeps the leading zeros
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return text + QLatin1Char('.') + fraction;
}

} // namespace

QString FormatThousands(const QString& digits)
{
    if (digits.size() < 4)
        return digits;
    if (digits.startsWith(QLatin1Char('-')))
        return QLatin1Char('-') + GroupDigits(digits.mid(1));
    return GroupDigits(digits);
}

QString FormatThousands(qint64 value)
{
    return FormatThousands(QString::number(value));
}

QString FormatMoney(qint64 value, bool plainSmall)
{
    // This takes in every negative value too, so with plainSmall -1234 stays "-1234", ungrouped.
    if (plainSmall && value < 10)
        return QString::number(value);
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude);
    // Pads the magnitude before the sign is added, so -5 becomes "-05".
    if (digits.size() < 2)
        digits.prepend(QLatin1Char('0'));
    return (value < 0 ? QStringLiteral("-") : QString()) + GroupDigits(digits);
}

QString FormatShortMoney(qint64 value, bool space)
{
    if (value < kThousand)
        return FormatThousands(value);
    // The unit is chosen before rounding, so 999500 becomes 1000 with K, not 1 with M.
    if (value < kMillion)
        return QString::number(RoundedQuotient(value, kThousand)) + Unit('K', space);
    if (value < kBillion)
        return QString::number(RoundedQuotient(value, kMillion)) + Unit('M', space);
    return QString();
}

QString FormatShortMoneyB(qint64 value, bool space)
{
    if (value >= kBillion && value < kTrillion)
        return QString::number(RoundedQuotient(value, kBillion)) + Unit('B', space);
    return FormatShortMoney(value, space);
}

QString FormatShortMoneyDecimal(qint64 value, bool space)
{
    if (value >= kMillion && value < kBillion)
        return ExactDecimal(value, kMillion) + Unit('M', space);
    return FormatShortMoney(value, space);
}

QString FormatThousandsK(qint64 value, bool space)
{
    if (value >= kThousand && value < kBillion)
        return FormatMoney(RoundedQuotient(value, kThousand), false) + Unit('K', space);
    return FormatShortMoney(value, space);
}

std::optional<qint64> ParseMoney(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    bool negative = false;
    qsizetype i = 0;
    if (i < digits.size() && (digits[i] == QLatin1Char('-') || digits[i] == QLatin1Char('+'))) {
        negative = digits[i] == QLatin1Char('-');
        ++i;
    }
    // Nothing is left after the commas and the sign, as for "-" or ",".
    if (i == digits.size())
        return std::nullopt;
    // Accumulate the magnitude unsigned; the negative side reaches one further than the positive.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (; i < digits.size(); ++i) {
        const char16_t c = digits[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 digit = c - u'0';
        // Tests before multiplying, so the product cannot wrap. For the positive limit
        // 9223372036854775807, a magnitude of 922337203685477580 still accepts a 7, but an 8
        // lowers the bound to 922337203685477579 and is refused.
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Negating while unsigned also covers 2^63, the magnitude of the lowest value, which has no
    // positive qint64 to negate.
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

} // namespace Utils
