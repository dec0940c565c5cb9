#pragma once

// One Phỏm match as the demo server runs it: the deal, the turns (draw or eat, then discard),
// the lay-down on the last turn with the sending onto others' melds, "Ù", the placings and the
// settlement. No sockets and no clock: each step returns the card moves it makes, in the lines
// the table draws (1 the hand, 2 the melds, 3 the deck, 4 the discards).

#include "games/cards/phom/phom_rules.h"

#include <QtGlobal>

#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace demo::phom {

inline constexpr int kHandLine = 1;
inline constexpr int kMeldLine = 2;
inline constexpr int kDeckLine = 3;
inline constexpr int kDiscardLine = 4;
// The deck's slot in a draw.
inline constexpr int kDeckSlot = -1;

struct MatchSetup {
    // The slots that play, in turn order from the first (who holds ten cards and opens).
    std::vector<int> players;
    qint64 bet = 0;
    std::map<int, qint64> balances;
};

// One card move, as "MOVE" carries it.
struct CardMove {
    std::vector<int> cards;
    int fromSlot = 0;
    int fromLine = 0;
    int toSlot = 0;
    int toLine = 0;
    int index = 0; // a draw: the place in the hand
    bool operator==(const CardMove&) const = default;
};

// What the player whose turn it is may do now.
enum class Phase {
    Take,    // draw from the deck, or eat the previous player's discard
    Discard, // one card to the discards
    Lay,     // the last turn: lay the melds down
    Send,    // after the lay-down: send cards onto others' melds, or be done
    Over,
};

struct Outcome {
    bool accepted = false;
    std::string error; // shown to the player as it is
    std::vector<CardMove> moves;
    bool matchOver = false;
    bool u = false; // the move made "Ù"
};

struct SlotResult {
    int slot = 0;
    int placing = 0;
    qint64 money = 0;
    int points = 0;
};

// A simple player's next step.
struct Choice {
    enum Kind { Draw, Eat, Discard, LayAll, Send, Done } kind = Draw;
    std::vector<int> cards;
};

class Match {
public:
    Match(MatchSetup setup, std::mt19937& random);
    // These hands and this deck (drawn from the front) instead of a deal.
    Match(MatchSetup setup, const std::map<int, std::vector<int>>& hands, std::vector<int> deck);

    const std::vector<int>& players() const { return m_setup.players; }
    int turn() const { return m_over ? -1 : m_setup.players[m_turn]; }
    Phase phase() const { return m_over ? Phase::Over : m_phase; }
    bool over() const { return m_over; }
    // The slot's hand (eaten cards not included), in the order received.
    const std::vector<int>& hand(int slot) const;
    const std::vector<int>& eaten(int slot) const;
    const std::vector<int>& discards(int slot) const;
    const std::vector<std::vector<int>>& melds(int slot) const;
    int deckLeft() const { return int(m_deck.size()); }
    // The discard the turn's player may eat; -1 when there is none.
    int eatable() const;
    bool canEat() const;
    // Cards the slot could send now onto another player's melds (one by one).
    std::vector<int> sendable(int slot) const;

    Outcome draw(int slot);
    Outcome eat(int slot);
    Outcome discard(int slot, int card);
    // The best lay-down of what is left to lay; in the sending phase: done sending.
    Outcome layAll(int slot);
    // One chosen meld (hand and eaten cards).
    Outcome lay(int slot, std::span<const int> cards);
    // Cards onto one of another player's laid melds.
    Outcome send(int slot, std::span<const int> cards);

    Choice simpleChoice(int slot) const;
    // Runs one simple step for the turn's player.
    Outcome playSimple();

    // Placings and money in turn order once over(); the money sums to zero and nobody loses
    // more than they hold.
    std::vector<SlotResult> results() const;
    int uSlot() const { return m_uSlot; }

private:
    struct Seat {
        std::vector<int> hand;
        std::vector<int> eaten;
        std::vector<int> discards;
        std::vector<std::vector<int>> melds;
        int discarded = 0;
        bool laid = false;
    };
    void seat(const std::map<int, std::vector<int>>& hands, std::vector<int> deck);
    Seat* seatOf(int slot);
    const Seat* seatOf(int slot) const;
    Outcome refuse(const char* text) const;
    bool turnIs(int slot, Phase phase) const;
    int previousSlot() const;
    void afterTake(int slot, Outcome& out);
    void layMeld(int slot, const std::vector<int>& meld, Outcome& out);
    void afterLay(int slot);

    MatchSetup m_setup;
    std::map<int, Seat> m_seats;
    std::vector<int> m_deck;
    size_t m_turn = 0;
    Phase m_phase = Phase::Discard;
    bool m_over = false;
    int m_uSlot = -1;
    int m_lastDiscard = -1;
};

} // namespace demo::phom
