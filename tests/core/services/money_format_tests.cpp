// Money texts: grouping, the short forms at every unit boundary, and reading amounts back.
#include "core/services/money_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace net {
namespace {

// The ends of the 64-bit range. kMin has no positive counterpart, so code that simply negates a
// value to drop its sign would overflow on it.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

TEST(MoneyFormatTest, FormatThousandsGroupsFromTheRight)
{
    // The text overload groups the characters it is given and does not parse them, so "0001" keeps
    // its zeros and becomes "0,001". The sign is not counted as a digit: "-123" gets no comma.
    const struct { const char* in; const char* out; } cases[] = {
        {"", ""}, {"0", "0"}, {"999", "999"}, {"1000", "1,000"}, {"123456", "123,456"},
        {"1234567", "1,234,567"}, {"-12", "-12"}, {"-123", "-123"}, {"-1234", "-1,234"},
        {"-123456", "-123,456"}, {"0001", "0,001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::FormatThousands(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;

    const struct { qint64 in; const char* out; } numbers[] = {
        {0, "0"}, {-1, "-1"}, {2147483648LL, "2,147,483,648"}, {3000000000LL, "3,000,000,000"},
        {kMax, "9,223,372,036,854,775,807"}, {kMin, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(Utils::FormatThousands(c.in), QString::fromLatin1(c.out)) << c.in;
}

TEST(MoneyFormatTest, FormatMoneyHasAtLeastTwoDigits)
{
    // The padding applies to the digits after the sign, so -5 becomes "-05". With plainSmall a
    // single digit stays bare, and negative values are written without grouping as well: -1234
    // gives "-1234", while 1234 still gives "1,234".
    const struct { qint64 value; bool plainSmall; const char* out; } cases[] = {
        {7, false, "07"}, {7, true, "7"}, {0, false, "00"}, {0, true, "0"}, {9, true, "9"},
        {10, true, "10"}, {10, false, "10"}, {999, false, "999"}, {1234, true, "1,234"},
        {1234567, false, "1,234,567"}, {-5, false, "-05"}, {-5, true, "-5"}, {-1234, false, "-1,234"},
        {-1234, true, "-1234"}, {2147483648LL, false, "2,147,483,648"},
        {kMax, false, "9,223,372,036,854,775,807"}, {kMin, false, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::FormatMoney(c.value, c.plainSmall), QString::fromLatin1(c.out)) << c.value << " " << c.plainSmall;
}

TEST(MoneyFormatTest, ShortFormsAtEveryBoundary)
{
    // Halves round up, and the unit is chosen before rounding: 999500 is still in thousands, so it
    // gives "1000 K" and not "1 M". Negative amounts are never shortened. From 1,000,000,000 up
    // the result is empty, except in the form with B, which goes on to just below
    // 1,000,000,000,000.
    const struct {
        qint64 value;
        bool space;
        const char* shortMoney;
        const char* shortB;
        // Differs from shortMoney only in the millions, where it keeps the exact fraction without
        // trailing zeros: 1050000 gives "1.05 M".
        const char* shortDecimal;
        // Stays in thousands above a million, with grouping, and pads a single digit: 1000 gives
        // "01 K" and 1234567 gives "1,235 K". Below 1000 the amount is written as it is.
        const char* thousandsK;
    } cases[] = {
        {0, true, "0", "0", "0", "0"},
        {999, true, "999", "999", "999", "999"},
        {-1, true, "-1", "-1", "-1", "-1"},
        {-1500, true, "-1,500", "-1,500", "-1,500", "-1,500"},
        {-2000000000LL, false, "-2,000,000,000", "-2,000,000,000", "-2,000,000,000", "-2,000,000,000"},
        {1000, true, "1 K", "1 K", "1 K", "01 K"},
        {1000, false, "1K", "1K", "1K", "01K"},
        {1499, true, "1 K", "1 K", "1 K", "01 K"},
        {1500, true, "2 K", "2 K", "2 K", "02 K"},
        {999499, true, "999 K", "999 K", "999 K", "999 K"},
        {999500, true, "1000 K", "1000 K", "1000 K", "1,000 K"},
        {999999, false, "1000K", "1000K", "1000K", "1,000K"},
        {1000000, true, "1 M", "1 M", "1 M", "1,000 K"},
        {1000001, true, "1 M", "1 M", "1.000001 M", "1,000 K"},
        {1050000, true, "1 M", "1 M", "1.05 M", "1,050 K"},
        {1234567, true, "1 M", "1 M", "1.234567 M", "1,235 K"},
        {1500000, true, "2 M", "2 M", "1.5 M", "1,500 K"},
        {2500000, false, "3M", "3M", "2.5M", "2,500K"},
        {2500000, true, "3 M", "3 M", "2.5 M", "2,500 K"},
        {999999999, true, "1000 M", "1000 M", "999.999999 M", "1,000,000 K"},
        {1000000000, true, "", "1 B", "", ""},
        {1500000000, false, "", "2B", "", ""},
        {2147483648LL, true, "", "2 B", "", ""},
        {3000000000LL, true, "", "3 B", "", ""},
        {999999999999LL, true, "", "1000 B", "", ""},
        {1000000000000LL, true, "", "", "", ""},
        {kMax, true, "", "", "", ""},
        {kMin, true, "-9,223,372,036,854,775,808", "-9,223,372,036,854,775,808", "-9,223,372,036,854,775,808",
         "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::FormatShortMoney(c.value, c.space), QString::fromLatin1(c.shortMoney)) << c.value;
        EXPECT_EQ(Utils::FormatShortMoneyB(c.value, c.space), QString::fromLatin1(c.shortB)) << c.value;
        EXPECT_EQ(Utils::FormatShortMoneyDecimal(c.value, c.space), QString::fromLatin1(c.shortDecimal)) << c.value;
        EXPECT_EQ(Utils::FormatThousandsK(c.value, c.space), QString::fromLatin1(c.thousandsK)) << c.value;
    }
}

TEST(MoneyFormatTest, ParseMoneyReadsGroupedAmounts)
{
    // Commas are skipped wherever they stand, so ",,1,," reads as 1, but at least one digit is
    // required and a sign may stand only in front. The limits differ by sign: 9223372036854775808
    // is accepted with a minus and overflows without one. Spaces, fractions and unit letters are
    // refused.
    const struct { const char* in; std::optional<qint64> out; } cases[] = {
        {"1,234,567", 1234567}, {"0", 0}, {"00", 0}, {"-1,234", -1234}, {"+5", 5}, {",,1,,", 1},
        {"3,000,000,000", 3000000000LL}, {"9,223,372,036,854,775,807", kMax}, {"-9223372036854775808", kMin},
        {"9223372036854775808", std::nullopt}, {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"", std::nullopt}, {",", std::nullopt}, {"-", std::nullopt},
        {"+", std::nullopt}, {"12a", std::nullopt}, {" 12", std::nullopt}, {"12 ", std::nullopt},
        {"1.5", std::nullopt}, {"--1", std::nullopt}, {"1-", std::nullopt}, {"1 K", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::ParseMoney(QString::fromLatin1(c.in)), c.out) << c.in;
    // These are Arabic-Indic digits, which Qt's general digit test would accept.
    EXPECT_EQ(Utils::ParseMoney(QString::fromUtf8("١٢")), std::nullopt) << "only ASCII digits";
}

TEST(MoneyFormatTest, FormattedAmountsReadBack)
{
    // The padded forms must survive too: 0 is written as "00" and -5 as "-05", and both read back
    // to the same value. The short forms are left out, since they round and their unit letters
    // cannot be parsed.
    for (qint64 value : {qint64(0), qint64(7), qint64(-5), qint64(1000), qint64(-123456), qint64(2147483648LL), kMax, kMin}) {
        EXPECT_EQ(Utils::ParseMoney(Utils::FormatThousands(value)), value) << value;
        EXPECT_EQ(Utils::ParseMoney(Utils::FormatMoney(value, false)), value) << value;
    }
}

} // namespace
} // namespace net
