#pragma once

// The rules of Phỏm on card ids alone: what a meld is, which melds a hand lays best, whether a
// discard may be eaten, whether a card may go, what a hand counts, and the placings at the end.
// Plain C++, shared by the table and the demo server.

#include <optional>
#include <span>
#include <vector>

namespace games::cards::phom::rules {

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 9;
// The first player holds one card more and opens with a discard.
inline constexpr int kFirstHandSize = 10;
// Each player discards this many times; the last turn lays down before its discard.
inline constexpr int kDiscardsPerPlayer = 4;

// Placing codes of the match end.
enum Placing : int { Mom = 0, First = 1, Second = 2, Third = 3, Last = 4, U = 5 };

bool isValidCard(int card);
// Ace 1 ... king 13.
int points(int card);
int handPoints(std::span<const int> cards);

// Three or four of one rank, or three or more running ranks of one suit (the ace low only).
bool isMeld(std::span<const int> cards);
// Every meld that can be taken out of `cards` (each one sorted, rank then suit).
std::vector<std::vector<int>> candidateMelds(std::span<const int> cards);

// Melds laid out of a player's cards and what is left.
struct Layout {
    std::vector<std::vector<int>> melds;
    std::vector<int> rest; // in the order of the cards given
    int restPoints = 0;
};

// The layout of `cards` (the hand with the eaten cards) that leaves the fewest points (then the
// fewest cards), with every eaten card in a meld and no two eaten cards in one meld; none when
// the eaten cards cannot all be laid. `eaten` cards missing from `cards` make it impossible.
std::optional<Layout> bestLayout(std::span<const int> cards, std::span<const int> eaten);
// The layout that leaves the fewest cards (used for "Ù").
std::optional<Layout> fullestLayout(std::span<const int> cards, std::span<const int> eaten);

// The discard `card` may be eaten by a player holding `hand` and having eaten `eaten`: it makes
// a meld with cards of the hand and every eaten card can still be laid.
bool canEat(std::span<const int> hand, std::span<const int> eaten, int card);
// `card` may leave the hand: it is held, was not eaten, and the eaten cards can still be laid.
bool canDiscard(std::span<const int> hand, std::span<const int> eaten, int card);
// All of `cards` held and, after they go, nothing is left over: every card is in a meld but at
// most one, the discard still to come.
bool isU(std::span<const int> hand, std::span<const int> eaten);
// The meld stays a meld with `cards` added to it.
bool extends(std::span<const int> meld, std::span<const int> cards);

// The card a simple player discards: of those that may go, the one that leaves the fewest
// points laid out best, the highest of equals; -1 when none may go.
int simpleDiscard(std::span<const int> hand, std::span<const int> eaten);

// Placings of the match end from each player's left points (in turn order) and whether they
// laid a meld: no meld "MÓM"; of the others the fewest points first ("NHẤT"), the most last
// ("BÉT", also with two or three players), the rest second and third; ties keep turn order.
std::vector<int> placings(std::span<const int> leftPoints, const std::vector<bool>& laid);
// The bets a placing pays the first: second 1, third 2, last 3, "MÓM" 4; a "Ù" takes 5 from each.
int betsOwed(int placing);
inline constexpr int kUBets = 5;

} // namespace games::cards::phom::rules
