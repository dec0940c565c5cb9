#pragma once

// One Tiến lên match as the demo server runs it: the deal, the turns, the judging of plays and
// passes, the rounds, the finishing order and the settlement. No sockets and no clock.

#include "games/cards/tlmn/tlmn_rules.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace demo::tlmn {

using games::cards::tlmn::rules::Combo;

struct MatchSetup {
    // The slots that play (0 to 3), two to four of them.
    std::vector<int> players;
    qint64 bet = 0;
    // Each slot's chips: nobody loses more than they hold.
    std::map<int, qint64> balances;
    // The slot that leads; -1: the holder of the lowest card dealt, whose first play holds it.
    int leader = -1;
};

struct Outcome {
    bool accepted = false;
    // Shown to the player as it is when a play or pass is refused.
    std::string error;
    // The play laid (empty for a pass).
    Combo played;
    // The beat's special name (a chop), empty otherwise.
    std::string chop;
    // The player went out with this play.
    bool finished = false;
    // Everyone else passed: the middle is cleared and turn() leads.
    bool roundCleared = false;
    bool matchOver = false;
};

struct SlotResult {
    int slot = 0;
    // 1 first ... 4 last (two or three players: 1 first, 4 last, the others their place).
    int grade = 0;
    qint64 money = 0;
};

class Match
{
public:
    // Deals 13 cards to each slot from a deck shuffled by `random`.
    Match(MatchSetup setup, std::mt19937& random);
    // These hands instead of a deal (tests, set positions); slots without a hand get none.
    Match(MatchSetup setup, const std::map<int, std::vector<int>>& hands);

    const std::vector<int>& players() const { return m_setup.players; }
    bool seated(int slot) const;
    // The slot's cards in the order dealt (empty for an unknown slot).
    const std::vector<int>& hand(int slot) const;
    // Whose turn it is; -1 once the match is over.
    int turn() const { return m_turn; }
    bool over() const { return m_over; }
    // The play to beat (invalid when the turn leads) and who laid it.
    const Combo& table() const { return m_table; }
    // The card the first play must hold, -1 once played or when no such rule applies.
    int mustHold() const { return m_mustHold; }
    bool hasPlayed(int slot) const;
    // At the end: the slot never laid a card (it pays twice).
    bool frozen(int slot) const;

    Outcome play(int slot, std::span<const int> cards);
    Outcome pass(int slot);
    // What a bot in the turn's seat does: the lowest play that beats, else a pass (empty); when
    // it leads, its lowest card.
    std::vector<int> botChoice(int slot) const;

    // In the order the players went out; complete once over().
    const std::vector<int>& finishOrder() const { return m_finished; }
    // Grades and money in seat order, once over(); the money sums to zero. Places pay or win
    // bets: four players +2, +1, -1, -2; three +1, 0, -1; two +1, -1; nobody loses more than they
    // hold, and a frozen player's second bet goes to the first.
    std::vector<SlotResult> results() const;

private:
    void seat(const std::function<std::vector<int>(int slot)>& handOf);
    bool active(int slot) const;
    // The first slot after `from` (going round) for which `ok` holds, -1 for none.
    template <class Ok>
    int firstAfter(int from, Ok ok) const;
    void advance(int actor);
    Outcome refuse(const char* text) const;

    MatchSetup m_setup;
    std::map<int, std::vector<int>> m_hands;
    std::map<int, bool> m_passed;
    std::map<int, bool> m_played;
    Combo m_table;
    int m_tableOwner = -1;
    int m_turn = -1;
    int m_mustHold = -1;
    bool m_over = false;
    std::vector<int> m_finished;
};

} // namespace demo::tlmn
