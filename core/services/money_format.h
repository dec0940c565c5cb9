#pragma once

#include <QString>

#include <optional>

// Chip amounts as the player sees them. Amounts are whole chips in 64 bits throughout:
// balances pass 2^31 and must never be squeezed through a float or a 32-bit integer.
// "," groups thousands everywhere; the short forms put a unit letter after the figure,
// with a space before it when space is set (" K") and directly otherwise ("K").
namespace Utils {

// Inserts "," before every group of three characters from the right, keeping a leading
// minus in front; a text shorter than 4 characters comes back as it is.
QString FormatThousands(const QString& digits);
QString FormatThousands(qint64 value);

// Grouped with at least two digits (5 -> "05", 1234567 -> "1,234,567"); with plainSmall
// a value below 10 is its plain decimal text instead.
QString FormatMoney(qint64 value, bool plainSmall);

// Below 1,000 (and every negative value): FormatThousands. Up to 10^6: thousands rounded
// half away from zero with K; up to 10^9: millions rounded with M; from 10^9: the empty text.
QString FormatShortMoney(qint64 value, bool space);
// As FormatShortMoney, plus billions rounded with B from 10^9 up to 10^12.
QString FormatShortMoneyB(qint64 value, bool space);
// As FormatShortMoney, but millions as an exact decimal with "." (1500000 -> "1.5 M").
QString FormatShortMoneyDecimal(qint64 value, bool space);
// As FormatShortMoney, but every value from 1,000 to 10^9 in rounded thousands, grouped
// with at least two digits (1500 -> "02 K", 2500000 -> "2,500 K").
QString FormatThousandsK(qint64 value, bool space);

// Drops every "," and reads an optional sign and decimal digits as a 64-bit integer;
// anything else (blanks, letters, an empty text, overflow) gives no value.
[[nodiscard]] std::optional<qint64> ParseMoney(const QString& text);

} // namespace Utils
