/*
 * Sorts the entries of a finished match into winners and losers, writes amounts with their sign,
 * and flies coins from losing to winning seats. The lists hold slot ids; the seat board turns
 * these into seats, which index the screen points.
 */
#include "games/table/match_result.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/node.h"
#include "entry/effects/coin_effects.h"
#include "games/table/seat_board.h"

#include <set>
#include <utility>

namespace games::table {

MatchResult MatchResult::of(const GameOver& over)
{
    MatchResult result;
    for (const GameOverEntry& entry : over.entries) {
        // An entry with exactly 0 joins neither list, so no coins fly to or from it.
        if (entry.money >= 1)
            result.winners.push_back(entry.slotId);
        else if (entry.money < 0)
            result.losers.push_back(entry.slotId);
    }
    return result;
}

QString MatchResult::moneyText(std::int64_t money)
{
    if (money >= 0)
        return QStringLiteral("+") + Utils::FormatThousands(money);
    // The magnitude of the lowest amount does not fit a signed number.
    const std::uint64_t magnitude = std::uint64_t(-(money + 1)) + 1;
    // Adding 1 before negating keeps the value in range: -5 becomes 4 and then 5, and the lowest
    // amount gives 9223372036854775808.
    return QStringLiteral("-") + Utils::FormatThousands(QString::number(magnitude));
}

bool MatchResult::openedFromTableList()
{
    return services::AppState::instance().currentScreen.contains(u"TableList");
}

int MatchResult::flyCoins(const SeatBoard& board, const std::vector<QPointF>& seatPoints,
                          engine::Node* container) const
{
    entry::CoinEffects* coins = entry::CoinEffects::instance();
    if (!coins || winners.empty())
        return 0;
    auto pointOf = [&](int slot) -> std::optional<QPointF> {
        const auto seat = board.seatOf(slot);
        // A slot without a seat, or a seat without a point, has no place on screen and is left
        // out.
        if (!seat || *seat >= int(seatPoints.size()))
            return std::nullopt;
        return seatPoints[std::size_t(*seat)];
    };
    // A slot the frame names again flies no second line: one per pair of seats at most.
    std::set<std::pair<int, int>> flown;
    for (int loser : losers) {
        const auto from = pointOf(loser);
        for (int winner : winners) {
            const auto to = pointOf(winner);
            // The pair is inserted last, only when both points exist, so the set holds just the
            // lines flown. Losers 1, 1 and 2 against winner 3 give two lines.
            if (!from || !to || !flown.insert({*board.seatOf(loser), *board.seatOf(winner)}).second)
                continue;
            coins->flyCoins(QStringLiteral("line"), kCoins, *from, *to, 0, 0, container);
        }
    }
    return int(flown.size());
}

} // namespace games::table
