/*
 * Bounds a step count, reads a bet from its text and multiplies the two. No state is kept, and
 * input out of range gives 0 or nothing.
 */
#include "games/table/bet_steps.h"

#include <algorithm>
#include <limits>

namespace games::table {

int BetSteps::maxSteps(std::int64_t tableBet, std::int64_t maxBet, std::int64_t balance)
{
    if (tableBet <= 0 || balance <= 0)
        return 0;
    const std::int64_t byTable = maxBet > 0 ? maxBet / tableBet : kDefaultMax;
    // The smallest bound wins: bet 5,000, maximum 200,000 and balance 120,000 give 40, 24 and
    // 32767, so 24 steps. A balance below one bet gives 0.
    return int(std::clamp<std::int64_t>(std::min({byTable, balance / tableBet, std::int64_t(kWireMax)}), 0, kWireMax));
}

std::optional<std::int64_t> BetSteps::amountOf(const QString& bet)
{
    QString digits = bet.trimmed();
    digits.remove(QLatin1Char(','));
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    // An amount too large for 64 bits fails here too, through ok.
    if (!ok || value <= 0)
        return std::nullopt;
    return std::int64_t(value);
}

std::int64_t BetSteps::amount(int steps, std::int64_t tableBet)
{
    if (steps <= 0 || tableBet <= 0)
        return 0;
    // Tested by division, as the product itself could already overflow.
    if (tableBet > std::numeric_limits<std::int64_t>::max() / steps)
        return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(steps) * tableBet;
}

} // namespace games::table
