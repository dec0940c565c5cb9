/*
 * Keeps the bets of one round in a map from slot to gate to amount, and turns an outcome into a
 * credit and a net per slot. A sale must come before a purchase, and both change who pays in
 * settle(): the buyer is the house on the sold gate, the banker on the other gates. settle() is
 * const and leaves the bets in place, so asking again with the same outcome gives the same answer.
 */
#include "tools/demo_server/xocdia/xocdia_round.h"

#include <set>

namespace demo::xocdia {

Outcome outcomeOf(int red)
{
    Outcome o;
    o.counted = red;
    // Three red gives main gate 1 and side gate 5; two red gives main gate 0 and no side gate.
    o.mainGate = red % 2;
    switch (red) {
    case 0:
        o.sideGate = 2;
        break;
    case 4:
        o.sideGate = 3;
        break;
    case 1:
        o.sideGate = 4;
        break;
    case 3:
        o.sideGate = 5;
        break;
    default:
        o.sideGate = -1;
    }
    return o;
}

int payoutMultiple(int gate)
{
    if (gate == 0 || gate == 1)
        return 1;
    return gate == 2 || gate == 3 ? 12 : 3;
}

void Round::addBet(int slot, int gate, qint64 amount)
{
    if (isGate(gate) && amount > 0)
        m_bets[slot][gate] += amount;
}

std::map<int, qint64> Round::unbet(int slot)
{
    std::map<int, qint64> taken = betsOf(slot);
    m_bets.erase(slot);
    return taken;
}

std::vector<Round::Returned> Round::sell(int gate)
{
    std::vector<Returned> returned;
    // m_sold stays -1 until a sale, so a second sale, or one of a side gate, changes nothing and
    // returns an empty list.
    if ((gate != 0 && gate != 1) || m_sold >= 0)
        return returned;
    m_sold = gate;
    // Gate 0 takes gates 2 and 3 with it, gate 1 takes 4 and 5: the side gates of the same parity.
    for (int side : {gate == 0 ? 2 : 4, gate == 0 ? 3 : 5})
        for (auto& [slot, gates] : m_bets)
            if (auto it = gates.find(side); it != gates.end()) {
                returned.push_back({slot, side, it->second});
                // The slot itself stays in m_bets, perhaps with no gates left; players() skips
                // such slots.
                gates.erase(it);
            }
    return returned;
}

bool Round::buy(int slot)
{
    if (m_sold < 0 || m_buyer || slot == m_banker)
        return false;
    m_buyer = slot;
    return true;
}

qint64 Round::gateTotal(int gate) const
{
    qint64 sum = 0;
    for (const auto& [slot, gates] : m_bets)
        if (auto it = gates.find(gate); it != gates.end())
            sum += it->second;
    return sum;
}

qint64 Round::betOf(int slot) const
{
    qint64 sum = 0;
    for (const auto& [gate, amount] : betsOf(slot))
        sum += amount;
    return sum;
}

std::map<int, qint64> Round::betsOf(int slot) const
{
    auto it = m_bets.find(slot);
    return it == m_bets.end() ? std::map<int, qint64>{} : it->second;
}

std::vector<int> Round::players() const
{
    std::set<int> slots{m_banker};
    for (const auto& [slot, gates] : m_bets)
        if (!gates.empty())
            slots.insert(slot);
    if (m_buyer)
        slots.insert(*m_buyer);
    for (const SideBet& b : m_sideBets) {
        slots.insert(b.offerer);
        slots.insert(b.taker);
    }
    return {slots.begin(), slots.end()};
}

Settled Round::settle(const Outcome& outcome) const
{
    Settled s;
    for (int slot : players()) {
        // Zero entries make a slot that breaks even, or a banker without any bets against him,
        // show up in both maps.
        s.credit[slot] = 0;
        s.net[slot] = 0;
    }
    for (const auto& [slot, gates] : m_bets) {
        for (const auto& [gate, amount] : gates) {
            // The stake leaves the net first and comes back only on a win. 100 on gate 2 that
            // wins: net -100 + 1300 = 1200, credit 1300, and the house loses 1200 in both. So the
            // nets add up to zero and the credits to the stakes.
            s.net[slot] -= amount;
            // The sold gate's own player stands in for the banker; unbought, its bets go back.
            const bool sold = gate == m_sold;
            if (sold && !m_buyer) {
                s.credit[slot] += amount;
                s.net[slot] += amount;
                continue;
            }
            const int house = sold ? *m_buyer : m_banker;
            const bool won = gate == outcome.mainGate || gate == outcome.sideGate;
            if (won) {
                const qint64 gain = amount * payoutMultiple(gate);
                s.credit[slot] += amount + gain;
                s.net[slot] += amount + gain;
                s.credit[house] -= gain;
                s.net[house] -= gain;
            } else {
                s.credit[house] += amount;
                s.net[house] += amount;
            }
        }
    }
    for (const SideBet& b : m_sideBets) {
        // No stake was taken off for a side bet, so the loser's credit drops by the amount and can
        // go below zero.
        const int winner = b.side == outcome.mainGate ? b.offerer : b.taker;
        const int loser = winner == b.offerer ? b.taker : b.offerer;
        s.credit[winner] += b.amount;
        s.net[winner] += b.amount;
        s.credit[loser] -= b.amount;
        s.net[loser] -= b.amount;
    }
    return s;
}

} // namespace demo::xocdia
