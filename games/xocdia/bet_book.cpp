/*
 * Tracks the player's bets from sending to confirmation. place(), repeat() and doubled() go
 * through send(), which queues an entry in m_sent; answered() marks or drops the oldest open
 * entry, and confirmed() removes the matching one and adds its amount to m_held. repeat() works
 * from the bets matchOver() saved, so matchOver() must run between matches. Sums of chips go
 * through addHeld().
 */
#include "games/xocdia/bet_book.h"

#include <algorithm>
#include <limits>

namespace games::xocdia::rules {

std::int64_t addHeld(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both terms have the same sign, so the sign of b picks the limit.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::optional<BetSend> BetBook::send(int gate, int multiple)
{
    if (!isGate(gate) || multiple < 1 || multiple > kMaxMultiple || m_tableBet <= 0)
        return std::nullopt;
    // With a table bet of 1000, multiple 5 records 5000 chips; a product beyond 64 bits sends
    // nothing.
    std::int64_t amount = 0;
    if (__builtin_mul_overflow(std::int64_t(multiple), m_tableBet, &amount))
        return std::nullopt;
    const BetSend bet{multiple, gate};
    m_sent.push_back({bet, amount, false});
    return bet;
}

std::optional<BetSend> BetBook::place(int gate, int multiple)
{
    return send(gate, multiple);
}

void BetBook::answered(bool accepted)
{
    auto it = std::find_if(m_sent.begin(), m_sent.end(), [](const Sent& s) { return !s.answered; });
    if (it == m_sent.end())
        return;
    if (accepted)
        it->answered = true;
    else
        m_sent.erase(it);
}

void BetBook::confirmed(int gate, std::int64_t amount)
{
    if (!isGate(gate) || amount < 1)
        return;
    // The bet sent first on that gate for that amount is the one the server took.
    auto it = std::find_if(m_sent.begin(), m_sent.end(),
                           [&](const Sent& s) { return s.bet.gate == gate && s.amount == amount; });
    if (it != m_sent.end())
        m_sent.erase(it);
    // The amount counts even without a matching sent entry, which is how reset() fills the gates.
    auto& held = m_held[std::size_t(gate)];
    if (held == 0)
        m_order.push_back(gate);
    held = addHeld(held, amount);
}

// At a table bet of 1000, 7500 gives 7 and the remainder is dropped; 40,000,000 is cut from 40000
// to 32767.
std::optional<int> BetBook::multipleOf(std::int64_t amount) const
{
    if (m_tableBet <= 0 || amount < m_tableBet)
        return std::nullopt;
    // More than one bet carries is laid as far as one bet goes.
    return int(std::min<std::int64_t>(amount / m_tableBet, kMaxMultiple));
}

std::optional<RepeatSend> BetBook::repeat()
{
    m_cancels = 0;
    if (m_repeated || m_lastMatch.empty() || m_tableBet <= 0)
        return std::nullopt;
    RepeatSend out;
    // Taken before the loop, because send() adds to m_sent and would make it true.
    out.unbetFirst = heldTotal() > 0 || !m_sent.empty();
    for (const GateBet& bet : m_lastMatch)
        if (const auto m = multipleOf(bet.amount))
            if (const auto sent = send(bet.gate, *m))
                out.bets.push_back(*sent);
    m_repeated = true;
    return out;
}

std::vector<BetSend> BetBook::doubled()
{
    m_cancels = 0;
    std::vector<BetSend> out;
    if (m_doubled)
        return out;
    // Set even when nothing is held, so the match's one double is then used up.
    m_doubled = true;
    for (const GateBet& bet : heldBets())
        if (const auto m = multipleOf(bet.amount))
            if (const auto sent = send(bet.gate, *m))
                out.push_back(*sent);
    return out;
}

void BetBook::unbet()
{
    m_held.fill(0);
    m_order.clear();
}

void BetBook::returned(int gate)
{
    if (!isGate(gate))
        return;
    m_held[std::size_t(gate)] = 0;
    // Left in the order, the gate would be added again by the next confirmed() and listed twice by
    // heldBets().
    std::erase(m_order, gate);
}

void BetBook::matchOver()
{
    // Must come first, since unbet() empties the gates and their order.
    m_lastMatch = heldBets();
    unbet();
    m_sent.clear();
    m_repeated = false;
    m_doubled = false;
    m_cancels = 0;
}

void BetBook::reset(const std::vector<GateBet>& held)
{
    unbet();
    m_sent.clear();
    for (const GateBet& bet : held)
        confirmed(bet.gate, bet.amount);
}

std::vector<GateBet> BetBook::heldBets() const
{
    std::vector<GateBet> bets;
    for (int gate : m_order)
        if (m_held[std::size_t(gate)] > 0)
            bets.push_back({m_held[std::size_t(gate)], gate});
    return bets;
}

std::int64_t BetBook::held(int gate) const
{
    return isGate(gate) ? m_held[std::size_t(gate)] : 0;
}

std::int64_t BetBook::waiting(int gate) const
{
    std::int64_t sum = 0;
    // Accepted entries count too, until confirmed() takes them out.
    for (const Sent& s : m_sent)
        if (s.bet.gate == gate)
            sum = addHeld(sum, s.amount);
    return sum;
}

std::int64_t BetBook::heldTotal() const
{
    std::int64_t sum = 0;
    for (std::int64_t amount : m_held)
        sum = addHeld(sum, amount);
    return sum;
}

} // namespace games::xocdia::rules
