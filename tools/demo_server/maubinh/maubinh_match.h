#pragma once

// One Mậu binh match as the demo server runs it: the deal of thirteen cards to each player,
// the arrangements they submit, and at the end the hands shown, the comparison of every pair
// band by band, and the settlement. No sockets and no clock.

#include "games/cards/maubinh/maubinh_rules.h"

#include <QtGlobal>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace demo::maubinh {

namespace rules = games::cards::maubinh::rules;

struct MatchSetup {
    // The slots that play (0 to 3), two to four of them.
    std::vector<int> players;
    qint64 bet = 0;
    // Each slot's chips: nobody loses more than they hold.
    std::map<int, qint64> balances;
};

// One band of one player in a pair: its index (1 to 3 as the server counts), the name the
// player's arrangement gives it and the chi this player gains with it.
struct BandOutcome {
    int band = 1;
    std::string name;
    int point = 0;
};

// One player's side of a pair.
struct PairEntry {
    int slot = 0;
    std::string title; // "win3band", "lost3band" or empty
    int point = 0;     // the bonus of a sweep or an instant win
    std::vector<BandOutcome> bands;
    int total() const;
};

struct SlotResult {
    int slot = 0;
    // 1 first ... 4 last (two players: 1 and 4).
    int rank = 0;
    qint64 money = 0;
    int chi = 0;
};

class Match
{
public:
    // Deals 13 cards to each slot from a deck shuffled by `random`.
    Match(MatchSetup setup, std::mt19937& random);
    // These hands instead of a deal (tests, set positions), each in band order.
    Match(MatchSetup setup, const std::map<int, std::vector<int>>& hands);

    const std::vector<int>& players() const { return m_setup.players; }
    bool seated(int slot) const;
    // The slot's cards as dealt, in band order (empty for an unknown slot).
    const std::vector<int>& dealt(int slot) const;
    // The arrangement the slot submitted, else the deal's.
    rules::Bands arrangement(int slot) const;

    // Empty when accepted; else why not (shown to the player as it is). The bands must hold
    // exactly the cards dealt, 5, 5 and 3; a later submission replaces an earlier one.
    std::string submit(int slot, const rules::Bands& bands);
    bool submitted(int slot) const;
    bool allSubmitted() const;
    // Every slot that has not submitted arranges as a simple player does.
    void arrangeTheRest();

    // Once every slot has submitted: the hand's instant win (None for an ordinary one).
    rules::InstantWin instantWin(int slot) const;
    // Every pair of players in seat order, (first, second) from each side.
    std::vector<std::pair<PairEntry, PairEntry>> pairs() const;
    // In seat order; the money sums to zero and nobody loses more than they hold.
    std::vector<SlotResult> results() const;

private:
    void seat(const std::map<int, std::vector<int>>& hands);

    MatchSetup m_setup;
    std::map<int, std::vector<int>> m_dealt;
    std::map<int, rules::Bands> m_submitted;
};

} // namespace demo::maubinh
