#pragma once

// One Xì dách match as the demo server runs it: the bets against the dealer, the deal of two
// cards, the players' hits and stays, the dealer's, and the settlement. No sockets, no clock.

#include "games/cards/xidach/xidach_rules.h"

#include <QtGlobal>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace demo::xidach {

namespace rules = games::cards::xidach::rules;

// The bet steps a table allows when it names no maximum.
inline constexpr int kDefaultMaxSteps = 50;

struct MatchSetup {
    // The seated slots (0 to 5), the dealer among them.
    std::vector<int> players;
    int dealer = -1;
    // One bet step.
    qint64 bet = 0;
    int maxSteps = kDefaultMaxSteps;
    // Each slot's chips: nobody bets or loses more than they hold.
    std::map<int, qint64> balances;
};

enum class Phase { Betting, Players, Dealer, Over };

struct Outcome {
    bool accepted = false;
    // Shown to the player as it is when a request is refused.
    std::string error;
    // The card a hit drew.
    int card = -1;
    // The hand is done (stayed, quắc, five cards, or dealt xì bàng / xì lát).
    bool done = false;
};

struct SlotResult {
    int slot = 0;
    rules::Outcome outcome = rules::Outcome::Draw; // the dealer's: by the sign of its money
    qint64 money = 0;
    bool operator==(const SlotResult&) const = default;
};

struct Settlement {
    int dealer = -1;
    // Every bettor and then the dealer; the money sums to zero.
    std::vector<SlotResult> results;
};

class Match
{
public:
    // The deck shuffled by `random`.
    Match(MatchSetup setup, std::mt19937& random);
    // These cards in this order dealt from the top (tests); an exhausted deck deals nothing.
    Match(MatchSetup setup, std::vector<int> deck);

    Phase phase() const { return m_phase; }
    int dealer() const { return m_setup.dealer; }
    qint64 betUnit() const { return m_setup.bet; }
    bool seated(int slot) const;
    // Seated players other than the dealer.
    std::vector<int> punters() const;
    // The players with a bet placed, in slot order; they and the dealer get cards.
    std::vector<int> bettors() const;
    qint64 betOf(int slot) const;
    // The most steps `slot` may bet: min(max steps, balance ÷ bet), 0 when none.
    int maxStepsOf(int slot) const;

    // Betting: `steps` times the table's bet, once per player; the dealer does not bet.
    Outcome bet(int slot, int steps);
    // Ends the betting and deals two cards to every bettor and the dealer. A match where nobody
    // bet is over at once, with nothing to settle.
    void deal();

    const std::vector<int>& hand(int slot) const;
    rules::Hand handOf(int slot) const { return rules::judge(hand(slot)); }
    bool done(int slot) const;

    // The players' turn (all at once), then the dealer's.
    Outcome hit(int slot);
    Outcome stay(int slot);
    // Ends the players' turn: whoever has not stayed stays as they are.
    void closePlayers();
    // Ends the dealer's turn.
    void closeDealer();

    // What a bot in `slot` does now: hit while below the bot's limit.
    bool botHits(int slot) const;
    // A bot's bet: a few steps within what it may bet.
    int botSteps(int slot, std::mt19937& random) const;

    // Once over: each bettor against the dealer, losers pay first, the dealer pays winners from
    // what it holds and took; nobody pays more than they hold.
    Settlement settle() const;

private:
    // Whose turn `slot` acts in now, if any.
    enum class Turn { None, Dealer, Players };
    Turn turnOf(int slot) const;
    // Why `slot` may not hit or stay in `turn`; nothing when it may.
    std::optional<Outcome> refusedAct(int slot, Turn turn) const;
    // The players' turn ends when every bettor has stopped.
    void closePlayersOnceAllStopped();
    Outcome refuse(const char* text) const;
    int draw();
    void markDoneIfFinished(int slot);

    MatchSetup m_setup;
    std::vector<int> m_deck;
    std::size_t m_next = 0;
    Phase m_phase = Phase::Betting;
    std::map<int, int> m_steps;
    std::map<int, std::vector<int>> m_hands;
    std::map<int, bool> m_done;
};

} // namespace demo::xidach
