#pragma once

// One round of the demo's Xóc đĩa table as the server keeps it: every slot's bets on the six
// gates, the banker's sale of a main gate and its buyer, the side bets between two players, and
// the settling once the coins are seen. It judges nothing against a wallet and moves no chips:
// the room checks the ledger before it asks and moves what the settling says.

#include <QtGlobal>

#include <map>
#include <optional>
#include <vector>

namespace demo::xocdia {

inline constexpr int kGates = 6;
inline constexpr bool isGate(int gate) { return gate >= 0 && gate < kGates; }

// The winning gates of four coins, `red` of them red: the main gate by parity, and the side
// gate of all white (2), all red (3), one red (4) or three red (5); two red win no side gate.
struct Outcome {
    int counted = 0;
    int mainGate = 0;
    int sideGate = -1;
};
Outcome outcomeOf(int red);
// What a winning bet gains besides its stake: 1 on a main gate, 12 on 2 and 3, 3 on 4 and 5.
int payoutMultiple(int gate);

struct SideBet {
    int offerer = 0;
    int taker = 0;
    qint64 amount = 0;
    int side = 0; // the offerer's side: 0 "CHẴN", 1 "LẺ"
};

// What settling gives each slot: the chips it gets back (stakes and winnings) and its gain or
// loss over the match, the bets it staked counted in.
struct Settled {
    std::map<int, qint64> credit;
    std::map<int, qint64> net;
};

class Round
{
public:
    explicit Round(int bankerSlot) : m_banker(bankerSlot) {}

    int banker() const { return m_banker; }
    void addBet(int slot, int gate, qint64 amount);
    // Takes the slot's bets off every gate; gives what lay on each gate.
    std::map<int, qint64> unbet(int slot);
    // The banker sells `gate` (0 or 1): the bets on that side's small gates come off, each
    // slot's given back as (slot, gate, amount).
    struct Returned {
        int slot;
        int gate;
        qint64 amount;
    };
    std::vector<Returned> sell(int gate);
    bool buy(int slot);
    void addSideBet(const SideBet& bet) { m_sideBets.push_back(bet); }

    qint64 gateTotal(int gate) const;
    qint64 betOf(int slot) const;
    std::map<int, qint64> betsOf(int slot) const;
    int soldGate() const { return m_sold; }
    std::optional<int> buyer() const { return m_buyer; }
    const std::vector<SideBet>& sideBets() const { return m_sideBets; }
    // The slots the round touched: bettors, the banker, the buyer, both sides of a side bet.
    std::vector<int> players() const;

    Settled settle(const Outcome& outcome) const;

private:
    int m_banker;
    std::map<int, std::map<int, qint64>> m_bets; // slot -> gate -> amount
    int m_sold = -1;
    std::optional<int> m_buyer;
    std::vector<SideBet> m_sideBets;
};

} // namespace demo::xocdia
