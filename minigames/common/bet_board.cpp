/*
 * Keeps the bets of a round per gate and moves each amount from pending to sent to confirmed.
 * send() hands out a ticket and confirm() or drop() closes it, so at most one request is out for
 * the whole board. While m_ticket is not 0, m_ticketGate is a valid gate, and confirmed amounts
 * are never negative.
 */
#include "minigames/common/bet_board.h"

#include <algorithm>
#include <limits>

namespace minigames {

// A negative count gives a board without gates, on which check() answers NoGate for any gate.
BetBoard::BetBoard(int gates, qint64 wireLimit) : m_gates(std::size_t(std::max(gates, 0))), m_wireLimit(wireLimit)
{
}

// Stored as given, even if negative; check() is what refuses it.
void BetBoard::setPending(int gate, qint64 amount)
{
    if (valid(gate))
        m_gates[std::size_t(gate)].pending = amount;
}

qint64 BetBoard::pending(int gate) const
{
    return valid(gate) ? m_gates[std::size_t(gate)].pending : 0;
}

qint64 BetBoard::sent(int gate) const
{
    return valid(gate) ? m_gates[std::size_t(gate)].sent : 0;
}

qint64 BetBoard::confirmed(int gate) const
{
    return valid(gate) ? m_gates[std::size_t(gate)].confirmed : 0;
}

qint64 BetBoard::confirmedTotal() const
{
    qint64 total = 0;
    // Saturates at the 64-bit maximum. Comparing with max - total avoids the overflow that testing
    // the sum itself would cause.
    for (const Gate& g : m_gates)
        total = g.confirmed > std::numeric_limits<qint64>::max() - total ? std::numeric_limits<qint64>::max()
                                                                         : total + g.confirmed;
    return total;
}

// The first reason found wins: with 500 typed, a wire limit of 300 and a balance of 100 the answer
// is BeyondWire.
BetBoard::Refusal BetBoard::check(int gate, qint64 balance) const
{
    if (!valid(gate))
        return Refusal::NoGate;
    if (inFlight())
        return Refusal::InFlight;
    const qint64 amount = m_gates[std::size_t(gate)].pending;
    if (amount <= 0)
        return Refusal::NothingTyped;
    if (amount > m_wireLimit)
        return Refusal::BeyondWire;
    if (amount > balance)
        return Refusal::BeyondBalance;
    return Refusal::None;
}

BetBoard::Bet BetBoard::send(int gate, qint64 balance)
{
    Bet bet;
    bet.refusal = check(gate, balance);
    if (bet.refusal != Refusal::None)
        return bet;
    Gate& g = m_gates[std::size_t(gate)];
    bet.gate = gate;
    bet.amount = g.pending;
    // Tickets start at 1, leaving 0 to mean none, and the counter survives reset(), so a late
    // reply from an earlier round does not match a new bet.
    bet.ticket = ++m_lastTicket;
    g.sent = g.pending;
    m_ticket = bet.ticket;
    m_ticketGate = gate;
    return bet;
}

bool BetBoard::confirm(quint64 ticket)
{
    // Without the test for 0, confirm(0) with no bet out would match m_ticket and index gate -1.
    if (ticket == 0 || ticket != m_ticket)
        return false;
    Gate& g = m_gates[std::size_t(m_ticketGate)];
    g.confirmed = g.sent > std::numeric_limits<qint64>::max() - g.confirmed ? std::numeric_limits<qint64>::max()
                                                                            : g.confirmed + g.sent;
    g.sent = 0;
    m_ticket = 0;
    m_ticketGate = -1;
    return true;
}

bool BetBoard::drop(quint64 ticket)
{
    if (ticket == 0 || ticket != m_ticket)
        return false;
    // The pending amount stays, so the same bet can be sent again.
    m_gates[std::size_t(m_ticketGate)].sent = 0;
    m_ticket = 0;
    m_ticketGate = -1;
    return true;
}

qint64 BetBoard::refund(int gate, qint64 remaining)
{
    if (!valid(gate) || remaining < 0)
        return 0;
    Gate& g = m_gates[std::size_t(gate)];
    // What stays is the server's word; nothing is given back when it is not below the bet.
    const qint64 back = remaining < g.confirmed ? g.confirmed - remaining : 0;
    // Overwritten only after the difference is taken. A confirmed 500 with 300 remaining returns
    // 200; with 600 remaining it returns 0 and 600 becomes the confirmed bet.
    g.confirmed = remaining;
    return back;
}

void BetBoard::setConfirmed(int gate, qint64 amount)
{
    // Negative amounts become 0, which the saturating sums rely on.
    if (valid(gate))
        m_gates[std::size_t(gate)].confirmed = std::max<qint64>(amount, 0);
}

void BetBoard::reset()
{
    for (Gate& g : m_gates)
        g = Gate{};
    // Forgetting the ticket makes a later confirm() or drop() for it return false.
    m_ticket = 0;
    m_ticketGate = -1;
}

} // namespace minigames
