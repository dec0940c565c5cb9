#pragma once

// The player's own bets at the Xóc đĩa table, kept apart from the pictures: each bet is sent,
// then answered by the server's reply, then confirmed by its "bet" notice. Repeat and double
// go by what the server confirmed, a cancel clears nothing until the server's "unbet" notice.
// Amounts are chips (64-bit); what goes on the wire is a 16-bit multiple of the table bet.
//
//   if (auto bet = book.place(gate, 5)) send(bet->multiple, bet->gate);
//   book.answered(false);               // the oldest unanswered bet was refused
//   book.confirmed(gate, 5000);         // the server's notice for this player
#include "games/xocdia/xocdia_rules.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace games::xocdia::rules {

// One "BET" to send: a multiple of the table bet on a gate.
struct BetSend {
    int multiple = 0;
    int gate = 0;
    bool operator==(const BetSend&) const = default;
};

// What a repeat sends: an "UNBET" first when this match holds bets, then the bets.
struct RepeatSend {
    bool unbetFirst = false;
    std::vector<BetSend> bets;
    bool operator==(const RepeatSend&) const = default;
};

class BetBook {
public:
    // The most one "BET" carries.
    static constexpr int kMaxMultiple = 32767;
    // Answered cancels allowed before a repeat, a double or the match's end resets the count.
    static constexpr int kMaxCancels = 3;

    // Until the table bet is known (above 0) nothing can be placed, repeated or doubled.
    void setTableBet(std::int64_t bet) { m_tableBet = bet; }
    std::int64_t tableBet() const { return m_tableBet; }

    // A tap on `gate` with the chip of `multiple`: the bet to send, recorded as sent.
    std::optional<BetSend> place(int gate, int multiple);
    // The reply to the oldest bet not yet answered: a refusal takes it out.
    void answered(bool accepted);
    // The server's "bet" notice for this player: `amount` lies on `gate` now.
    void confirmed(int gate, std::int64_t amount);
    // Repeats last match's confirmed bets, once a match; nothing when there were none.
    std::optional<RepeatSend> repeat();
    // Doubles what the server holds this match, once a match (a refused double counts).
    std::vector<BetSend> doubled();
    // Whether an "UNBET" may go out now.
    bool mayCancel() const { return m_cancels < kMaxCancels; }
    // The reply to a cancel the player asked for.
    void cancelAnswered() { ++m_cancels; }
    // The server's "unbet" notice for this player: its bets have left the gates.
    void unbet();
    // The bets on `gate` came back (the banker sold the other side of it).
    void returned(int gate);
    // The match is over: this match's bets become the last match's.
    void matchOver();
    // A full state: what the server holds for this player, nothing sent outstanding.
    void reset(const std::vector<GateBet>& held);

    std::int64_t held(int gate) const;
    // Chips sent on the gate that no notice has confirmed yet.
    std::int64_t waiting(int gate) const;
    std::int64_t heldTotal() const;
    const std::vector<GateBet>& lastMatch() const { return m_lastMatch; }

private:
    struct Sent {
        BetSend bet;
        std::int64_t amount = 0;
        bool answered = false;
    };

    // The multiple that lays `amount`; none for an amount under one table bet.
    std::optional<int> multipleOf(std::int64_t amount) const;
    std::optional<BetSend> send(int gate, int multiple);
    std::vector<GateBet> heldBets() const;

    std::int64_t m_tableBet = 0;
    std::array<std::int64_t, kGates> m_held{};
    // The gates in the order this match first held them.
    std::vector<int> m_order;
    std::deque<Sent> m_sent;
    std::vector<GateBet> m_lastMatch;
    bool m_repeated = false;
    bool m_doubled = false;
    int m_cancels = 0;
};

// a + b, held at the 64-bit limits instead of wrapping.
std::int64_t addHeld(std::int64_t a, std::int64_t b);

} // namespace games::xocdia::rules
