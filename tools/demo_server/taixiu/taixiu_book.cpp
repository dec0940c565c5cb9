/*
 * Keeps the stakes of one round and works out the money that moves, without touching a wallet.
 * Bets pile up per gate; the balancing then lowers the bigger gate's stakes in place, and the
 * settlement reads what is left, so balancing comes before settling and clearing before the next
 * round's bets. A stake with a bad gate or no positive amount is ignored.
 */
#include "tools/demo_server/taixiu/taixiu_book.h"

namespace demo {

namespace {
// amount × small ÷ big, rounded down, without overflow.
qint64 share(qint64 amount, qint64 small, qint64 big)
{
    return big > 0 ? qint64(__int128(amount) * small / big) : 0;
}
} // namespace

void TaiXiuBook::bet(quint64 player, int gate, qint64 amount)
{
    if (valid(gate) && amount > 0)
        m_players[player][std::size_t(gate)] += amount;
}

void TaiXiuBook::botBet(int gate, qint64 amount)
{
    if (!valid(gate) || amount <= 0)
        return;
    m_botPots[std::size_t(gate)] += amount;
    ++m_botCount[std::size_t(gate)];
}

qint64 TaiXiuBook::pot(int gate) const
{
    if (!valid(gate))
        return 0;
    qint64 total = m_botPots[std::size_t(gate)];
    for (const auto& [player, bets] : m_players)
        total += bets[std::size_t(gate)];
    return total;
}

qint32 TaiXiuBook::bettors(int gate) const
{
    if (!valid(gate))
        return 0;
    qint32 n = m_botCount[std::size_t(gate)];
    for (const auto& [player, bets] : m_players)
        n += bets[std::size_t(gate)] > 0 ? 1 : 0;
    return n;
}

qint64 TaiXiuBook::own(quint64 player, int gate) const
{
    const auto it = m_players.find(player);
    return it == m_players.end() || !valid(gate) ? 0 : it->second[std::size_t(gate)];
}

std::vector<TaiXiuBook::Refund> TaiXiuBook::balanceGates()
{
    std::vector<Refund> refunds;
    // Both pots are read before any stake is cut, since every share divides by the same uncut
    // total.
    const qint64 pots[kGates] = {pot(0), pot(1)};
    if (pots[0] == pots[1])
        return refunds;
    const int big = pots[0] > pots[1] ? 0 : 1;
    const qint64 small = pots[1 - big];
    const auto b = std::size_t(big);
    m_botPots[b] = share(m_botPots[b], small, pots[big]);
    for (auto& [player, bets] : m_players) {
        const qint64 stake = bets[b];
        if (stake <= 0)
            continue;
        // With pots of 300 and 100, a stake of 50 keeps 50 * 100 / 300 = 16 and gives back 34.
        // Rounding down keeps the gate from ending above the smaller one.
        const qint64 remaining = share(stake, small, pots[big]);
        bets[b] = remaining;
        if (remaining < stake)
            refunds.push_back({player, big, stake - remaining, remaining});
    }
    return refunds;
}

std::vector<TaiXiuBook::Payout> TaiXiuBook::settle(int winner) const
{
    std::vector<Payout> payouts;
    if (!valid(winner))
        return payouts;
    for (const auto& [player, bets] : m_players) {
        const qint64 won = bets[std::size_t(winner)];
        const qint64 lost = bets[std::size_t(1 - winner)];
        if (won == 0 && lost == 0)
            continue;
        // The stakes were paid when laid, so 30 on the winner and 10 on the other gate make a
        // result of 20 and a credit of 60.
        payouts.push_back({player, won - lost, 2 * won});
    }
    return payouts;
}

std::array<qint64, TaiXiuBook::kGates> TaiXiuBook::withdraw(quint64 player)
{
    const auto it = m_players.find(player);
    if (it == m_players.end())
        return {};
    // Copied first, because erasing the entry ends the life of what the iterator points to.
    const std::array<qint64, kGates> bets = it->second;
    m_players.erase(it);
    return bets;
}

void TaiXiuBook::clear()
{
    m_players.clear();
    m_botPots = {};
    m_botCount = {};
}

} // namespace demo
