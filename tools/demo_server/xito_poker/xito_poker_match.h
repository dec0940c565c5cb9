#pragma once

// One hand of the demo server's two poker tables, as plain values: Xì tố (five-card stud: an
// ante from everyone, two cards and then one a round up to five, the first card hidden from
// the others) and Poker (hold'em: two blinds, two hole cards, three, one and one cards on the
// board). Betting rounds with check, call, raise and fold, all-in for less, side pots at the
// showdown, ties split. Amounts are 64-bit throughout. Knows no socket and no clock.

#include "games/cards/xito_poker/poker_hands.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace demo::xitopoker {

enum class Variant { XiTo, Poker };

inline constexpr int kXiToCards = 5;
inline constexpr int kHoleCards = 2;
inline constexpr int kBoardCards = 5;
// Raises in one betting round before the others may only call.
inline constexpr int kRaisesPerRound = 3;

struct MatchSetup {
    Variant variant = Variant::XiTo;
    std::vector<int> players;               // slots, in table order
    std::map<int, std::int64_t> budgets;    // the most each slot may stake in this hand
    std::int64_t bet = 0;                   // the table's bet: ante, big blind and raise step
    // Poker: a raise may not exceed this (0: no limit beyond the stack).
    std::int64_t raiseCap = 0;
    int dealer = -1;                        // the last hand's dealer; the button moves on
    // The deck's order; empty: shuffled by the match's random source.
    std::vector<int> deck;
};

enum class Act { Fold, Check, Call, Raise };

// The choices of a turn, by the name of the state the client shows for it.
enum class TurnKind {
    Check,   // "checkTurn": nothing to call: check or raise
    Call,    // "callTurn": call, raise or fold
    Limited, // "limitedTurn": call or fold (no raise left)
    Last,    // "lastTurn": the call takes everything: all-in or fold
};
const char* turnKindName(TurnKind kind);

struct ActResult {
    bool accepted = false;
    std::string error; // the player's reason for a refusal
    int slot = -1;
    Act act = Act::Check;
    std::int64_t stake = 0;    // the slot's whole stake in the hand after the act
    std::int64_t gathered = 0; // the part of it gathered into the pot before this round
    bool roundOver = false;
    bool handOver = false;
};

// What one slot takes at the end; `received` from the pots, `net` = received - stake.
struct SlotResult {
    int slot = -1;
    std::int64_t stake = 0;
    std::int64_t received = 0;
    std::int64_t net = 0;
    bool shown = false;       // reached the showdown
    bool split = false;       // shared the best hand
    std::string hand;         // the hand's name at the showdown
    std::vector<int> best;    // the best five at the showdown
};

class Match {
public:
    Match(MatchSetup setup, std::mt19937& random);

    Variant variant() const { return m_setup.variant; }
    const std::vector<int>& players() const { return m_setup.players; }
    std::int64_t bet() const { return m_setup.bet; }
    int dealer() const { return m_dealer; }
    int smallBlind() const { return m_small; }
    int bigBlind() const { return m_big; }
    int round() const { return m_round; }
    bool over() const { return m_over; }

    const std::vector<int>& cards(int slot) const;
    const std::vector<int>& board() const { return m_board; }
    // The cards another seat sees of `slot`: Xì tố's first card hidden (kHidden) until the
    // showdown; Poker's hole cards hidden.
    std::vector<int> cardsSeenByOthers(int slot) const;
    static constexpr int kHidden = 52;

    std::int64_t stake(int slot) const;
    std::int64_t gathered(int slot) const;
    std::int64_t budget(int slot) const;
    std::int64_t pot() const;           // everything staked
    std::int64_t gatheredPot() const;   // everything gathered before this round
    std::int64_t maxStake() const { return m_maxStake; }
    bool folded(int slot) const;
    bool allIn(int slot) const;
    bool inHand(int slot) const { return isPlayer(slot) && !folded(slot); }

    // The slot to act; -1 when none (the round is over).
    int turn() const { return m_turn; }
    TurnKind turnKind(int slot) const;
    std::int64_t toCall(int slot) const;
    // The most `slot` may raise above the highest stake; 0: no raise allowed.
    std::int64_t maxRaise(int slot) const;

    // `raiseBy`: for Act::Raise, the amount above the highest stake.
    ActResult act(int slot, Act act, std::int64_t raiseBy = 0);

    // After a round: the next cards. Xì tố: one card per slot still in (by slot); Poker: the
    // board cards of the street. Empty when the hand goes to the showdown or is over.
    std::map<int, std::vector<int>> dealNext();
    // Every round is played or none can bet any more: the next deal is the showdown.
    bool showdownDue() const;
    // After the last round, or when one slot is left: settles and ends the hand.
    std::vector<SlotResult> settle();

    // A bot's move: raise with a strong hand, call or check with a fair one, fold a weak hand
    // facing a bet (sometimes calling anyway).
    std::pair<Act, std::int64_t> botChoice(int slot);

    // The best five of what a slot holds now (its cards and, at Poker, the board).
    games::cards::xito_poker::hands::Best bestOf(int slot) const;

private:
    bool isPlayer(int slot) const;
    int next(int slot) const;
    int firstToAct() const;
    int nextToAct(int after) const;
    int activeCount() const;
    int bettingCount() const;
    void put(int slot, std::int64_t amount);
    void beginRound();
    int draw();

    MatchSetup m_setup;
    std::mt19937& m_random;
    std::vector<int> m_deck;
    std::map<int, std::vector<int>> m_cards;
    std::vector<int> m_board;
    std::map<int, std::int64_t> m_stake;
    std::map<int, std::int64_t> m_gathered;
    std::map<int, bool> m_folded;
    std::map<int, bool> m_acted;
    std::int64_t m_maxStake = 0;
    int m_raises = 0;
    int m_round = 0;
    int m_turn = -1;
    int m_dealer = -1;
    int m_small = -1;
    int m_big = -1;
    bool m_over = false;
};

} // namespace demo::xitopoker
