#pragma once

#include <QtGlobal>

#include <vector>

namespace minigames {

// The player's bets of one round on a bet window's gates, as a value: per gate the amount
// being typed, the amount out in a request and the amounts the server confirmed, all 64-bit.
// A bet is checked before it goes: one at a time, above 0, within what the wire field carries
// and within the balance.
//
//   BetBoard board(2, kWireLimit);
//   if (auto bet = board.send(gate, balance); bet.refusal == BetBoard::Refusal::None) ... send bet.amount
//   board.confirm(bet.ticket);   // the reply: exactly what that request sent
class BetBoard {
public:
    enum class Refusal {
        None,
        NoGate,        // not one of the board's gates
        NothingTyped,  // 0 or less
        BeyondWire,    // more than the request's field carries
        BeyondBalance, // more than the player has
        InFlight,      // a bet is still waiting for its reply
    };
    struct Bet {
        Refusal refusal = Refusal::None;
        int gate = -1;
        qint64 amount = 0;
        quint64 ticket = 0; // names the request, 0 when refused
    };

    BetBoard(int gates, qint64 wireLimit);

    int gates() const { return int(m_gates.size()); }
    qint64 wireLimit() const { return m_wireLimit; }

    // The amount being typed on a gate (out-of-range gates are ignored, reading 0).
    void setPending(int gate, qint64 amount);
    qint64 pending(int gate) const;
    qint64 sent(int gate) const;
    qint64 confirmed(int gate) const;
    qint64 confirmedTotal() const;
    bool inFlight() const { return m_ticket != 0; }

    // Why the gate's typed amount may not go now, or None.
    Refusal check(int gate, qint64 balance) const;
    // The typed amount of the gate, checked and, when it may go, marked as out.
    Bet send(int gate, qint64 balance);
    // The reply of `ticket`: what it sent becomes confirmed on its gate. A reply naming no bet
    // out (a stale one, from before a reset) changes nothing and gives false.
    bool confirm(quint64 ticket);
    // The server refused `ticket`: what it sent is no longer out.
    bool drop(quint64 ticket);
    // The balancing left `remaining` of the gate's bet: it becomes the gate's confirmed bet,
    // and the part given back is returned (0 when the remainder is not below the bet).
    qint64 refund(int gate, qint64 remaining);
    // What the server says the player has on each gate (a window opened mid-round).
    void setConfirmed(int gate, qint64 amount);
    // A new round: nothing typed stays, nothing confirmed, and a reply still coming is stale.
    void reset();

private:
    struct Gate {
        qint64 pending = 0;
        qint64 sent = 0;
        qint64 confirmed = 0;
    };
    bool valid(int gate) const { return gate >= 0 && gate < gates(); }

    std::vector<Gate> m_gates;
    qint64 m_wireLimit;
    quint64 m_ticket = 0;     // the bet out, 0 when none
    int m_ticketGate = -1;
    quint64 m_lastTicket = 0;
};

} // namespace minigames
