#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace games::table {

// How much a player may stake at a table that bets in steps of its bet: the step count goes out
// as a 16-bit number, so the most is min(the table's maximum in steps or kDefaultMax, balance ÷
// bet, kWireMax), counted in 64 bits. A table without a known bet above 0 allows no step.
//
//   const int most = BetSteps::maxSteps(bet, state.tableMaxBet, state.chipBalance);
//   if (most >= 1) panel.open(bet, most, last);
struct BetSteps {
    static constexpr int kDefaultMax = 50;
    static constexpr int kWireMax = 32767;

    // `maxBet` is the table's largest stake as an amount, 0 for none; negative values count as 0.
    static int maxSteps(std::int64_t tableBet, std::int64_t maxBet, std::int64_t balance);
    // The table's bet from its text ("5,000" or "5000"); nothing for a "-N" level not yet
    // looked up, an empty or malformed text, or an amount of 0 or less.
    static std::optional<std::int64_t> amountOf(const QString& bet);
    // steps × bet, held at the 64-bit limit instead of wrapping.
    static std::int64_t amount(int steps, std::int64_t tableBet);
};

} // namespace games::table
