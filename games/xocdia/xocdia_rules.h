#pragma once

// Xóc đĩa's plain rules, shared by the table and the demo server's bots: the six gates, the
// bet texts that name amounts on gates, the chip kind of an amount and the result history.
#include <QString>
#include <cstdint>
#include <vector>

namespace games::xocdia::rules {

// 0 "CHẴN", 1 "LẺ", 2 and 3 the even side's small gates, 4 and 5 the odd side's.
constexpr int kGates = 6;
constexpr bool isGate(int gate) { return gate >= 0 && gate < kGates; }

// A result is how many of the four coins show red, 0 to 4; even counts win "CHẴN".
constexpr int kMaxResult = 4;
constexpr bool isResult(int value) { return value >= 0 && value <= kMaxResult; }
// The strip's last place: the round to come.
constexpr int kMarker = 5;
// The strip shows at most this many places, the marker included.
constexpr int kStripPlaces = 20;

// The chip values as multiples of the table's bet.
constexpr int kChipMultiples[4] = {1, 5, 10, 20};

struct GateBet {
    std::int64_t amount = 0;
    int gate = 0;
    bool operator==(const GateBet&) const = default;
};

// "5000-0;1000-3": amount, "-", gate, items joined by ";". Items that are malformed, name no
// gate or carry less than 1 are left out.
std::vector<GateBet> parseBets(const QString& text);
QString betsText(const std::vector<GateBet>& bets);

// Which of the four chips an amount is drawn with: the one whose multiple is amount ÷ bet
// (whole division), else the smallest.
int chipKind(std::int64_t amount, std::int64_t tableBet);
// multiple × bet, held at the 64-bit limit instead of wrapping.
std::int64_t chipValue(int kind, std::int64_t tableBet);
std::int64_t timesBet(int multiple, std::int64_t tableBet);

// The chips an amount is drawn as, largest first: 20, 10, 5 and 1 times the bet, a rest under
// one bet drawn as none, at most `most` chips. For the pictures only: totals take the amount.
std::vector<std::int64_t> splitIntoChips(std::int64_t amount, std::int64_t tableBet, int most = 12);

// What the history strip shows of the results in arrival order (values outside 0..4 left
// out): the latest kStripPlaces - 1 of them, then the marker; the counts take every result.
struct History {
    std::vector<int> strip;
    int even = 0;
    int odd = 0;
    bool operator==(const History&) const = default;
};
History historyOf(const std::vector<int>& results);

} // namespace games::xocdia::rules
