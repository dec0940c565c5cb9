// What counts as a country code from the lookup service.
#include "lobby/login/country_lookup.h"

#include <gtest/gtest.h>

namespace lobby {
namespace {

TEST(LobbyCountryCode, OnlyTwoAsciiLettersAreAccepted)
{
    struct Case {
        QByteArray body;
        std::optional<QString> code;
    };
    const Case cases[] = {
        {"VN", QStringLiteral("VN")},
        {"  us\r\n", QStringLiteral("us")},
        {"V", std::nullopt},
        {"VNM", std::nullopt},
        {"", std::nullopt},
        {"V1", std::nullopt},
        {"V N", std::nullopt},
        {"<h", std::nullopt},
        {"\xc3\x89T", std::nullopt}, // a letter outside ASCII
        {QByteArray("V\0", 2), std::nullopt},
        {"<html>VN</html>", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryLookup::acceptCountryCode(c.body), c.code) << c.body.toHex().toStdString();
}

} // namespace
} // namespace lobby
