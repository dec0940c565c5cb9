/*
 * Holds the game's arithmetic as functions without state: bets to and from their wire text,
 * amounts to chips, and results to the history strip. Bad input is dropped or answered with a
 * fallback such as 0 or an empty list, so callers get no error to handle. Products with the table
 * bet are guarded against overflow.
 */
#include "games/xocdia/xocdia_rules.h"

#include <QStringList>
#include <limits>

namespace games::xocdia::rules {

std::vector<GateBet> parseBets(const QString& text)
{
    std::vector<GateBet> bets;
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splitting at the last dash keeps a minus sign with the amount: "500-1;x-2;-5-0" yields
        // just 500 on gate 1, as "x" is no number and -5 is below 1.
        const qsizetype dash = item.lastIndexOf(QLatin1Char('-'));
        if (dash <= 0)
            continue;
        bool amountOk = false;
        bool gateOk = false;
        const qlonglong amount = item.left(dash).trimmed().toLongLong(&amountOk);
        const int gate = item.mid(dash + 1).trimmed().toInt(&gateOk);
        if (!amountOk || !gateOk || amount < 1 || !isGate(gate))
            continue;
        bets.push_back({amount, gate});
    }
    return bets;
}

QString betsText(const std::vector<GateBet>& bets)
{
    QStringList items;
    for (const GateBet& bet : bets)
        items << QString::number(bet.amount) + QLatin1Char('-') + QString::number(bet.gate);
    return items.join(QLatin1Char(';'));
}

int chipKind(std::int64_t amount, std::int64_t tableBet)
{
    if (tableBet <= 0)
        return 0;
    // Whole division drops the remainder: with a table bet of 100, an amount of 199 counts as
    // multiple 1. A multiple not in the list falls back to kind 0.
    const std::int64_t multiple = amount / tableBet;
    for (int kind = 0; kind < 4; ++kind)
        if (multiple == kChipMultiples[kind])
            return kind;
    return 0;
}

std::int64_t chipValue(int kind, std::int64_t tableBet)
{
    const int multiple = kind >= 0 && kind < 4 ? kChipMultiples[kind] : 1;
    if (tableBet <= 0)
        return 0;
    // Compared by division, since multiplying first could already overflow.
    if (tableBet > std::numeric_limits<std::int64_t>::max() / multiple)
        return std::numeric_limits<std::int64_t>::max();
    return tableBet * multiple;
}

std::vector<std::int64_t> splitIntoChips(std::int64_t amount, std::int64_t tableBet, int most)
{
    std::vector<std::int64_t> chips;
    if (tableBet <= 0 || amount < tableBet)
        return chips;
    // Takes as many chips of a kind as fit before going to the next lower kind. Whatever is left
    // when `most` is reached is dropped, so the chips may add up to less than the amount.
    for (int kind = 3; kind >= 0 && int(chips.size()) < most; --kind) {
        std::int64_t value = 0;
        if (__builtin_mul_overflow(tableBet, std::int64_t(kChipMultiples[kind]), &value))
            continue; // no amount reaches a chip that large
        while (amount >= value && int(chips.size()) < most) {
            chips.push_back(value);
            amount -= value;
        }
    }
    return chips;
}

std::int64_t timesBet(int multiple, std::int64_t tableBet)
{
    std::int64_t amount = 0;
    if (multiple <= 0 || tableBet <= 0)
        return 0;
    return __builtin_mul_overflow(std::int64_t(multiple), tableBet, &amount) ? std::numeric_limits<std::int64_t>::max()
                                                                              : amount;
}

History historyOf(const std::vector<int>& results)
{
    History h;
    std::vector<int> kept;
    for (int value : results) {
        if (!isResult(value))
            continue;
        kept.push_back(value);
        (value % 2 == 0 ? h.even : h.odd) += 1;
    }
    // One place is reserved for the marker that closes the strip. If there were 10 places, 12
    // valid results would lose their oldest 3 and the marker would take the tenth. The even and
    // odd counts still cover all 12.
    const std::size_t room = kStripPlaces - 1;
    const std::size_t from = kept.size() > room ? kept.size() - room : 0;
    h.strip.assign(kept.begin() + std::ptrdiff_t(from), kept.end());
    h.strip.push_back(kMarker);
    return h;
}

} // namespace games::xocdia::rules
