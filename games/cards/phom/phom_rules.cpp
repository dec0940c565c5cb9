/*
 * Answers rule questions about a hand by searching its possible layouts. candidateMelds lists the
 * melds, forEachLayout tries their combinations by backtracking, and searchLayout keeps the one
 * its comparison prefers; the eat, discard and "Ù" checks then mostly ask whether such a layout
 * exists or what it leaves. Hand and eaten cards are passed apart and must not overlap, because
 * they are joined before the search and a repeated card makes it fail. Nothing is kept between
 * calls.
 */
#include "games/cards/phom/phom_rules.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace games::cards::phom::rules {

namespace {
constexpr int kRanks = 13;

// An id is suit * 13 + rank, both from 0: card 27 has rank 1 and suit 2.
int rankOf(int card)
{
    return card % kRanks;
}
int suitOf(int card)
{
    return card / kRanks;
}
bool byRankThenSuit(int a, int b)
{
    return rankOf(a) != rankOf(b) ? rankOf(a) < rankOf(b) : suitOf(a) < suitOf(b);
}

bool contains(std::span<const int> cards, int card)
{
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

std::vector<int> joined(std::span<const int> a, std::span<const int> b)
{
    std::vector<int> out(a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Sorting a copy puts equal ids side by side, where adjacent_find sees them. An empty list passes.
bool distinctValid(std::span<const int> cards)
{
    std::vector<int> sorted(cards.begin(), cards.end());
    std::sort(sorted.begin(), sorted.end());
    return std::all_of(sorted.begin(), sorted.end(), isValidCard)
           && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

// Every way of laying `cards` out, each one offered to `visit`.
void forEachLayout(std::span<const int> cards, std::span<const int> eaten,
                   const std::function<void(const std::vector<std::vector<int>>&, const std::vector<int>&)>& visit)
{
    std::vector<int> order(cards.begin(), cards.end());
    std::sort(order.begin(), order.end(), byRankThenSuit);
    const std::vector<std::vector<int>> melds = candidateMelds(order);
    std::vector<bool> used(order.size(), false);
    std::vector<std::vector<int>> chosen;
    std::vector<int> rest;
    // Finds each card a meld can hold, since the melds are built from `order` itself.
    const auto indexOf = [&](int card) { return int(std::find(order.begin(), order.end(), card) - order.begin()); };
    // Settles the cards from left to right: on entry, those before `from` are already in `rest` or
    // in a chosen meld. Each branch undoes its changes before the next one starts.
    std::function<void(size_t)> walk = [&](size_t from) {
        while (from < order.size() && used[from])
            ++from;
        if (from == order.size()) {
            // Both vectors go on changing after this call, so a visitor that wants to keep them
            // must copy them.
            visit(chosen, rest);
            return;
        }
        const int card = order[from];
        // The first free card either stays in the hand or goes into a meld of free cards.
        used[from] = true;
        // An eaten card has no branch for staying in the hand. If no meld can take it, this path
        // ends without a visit.
        if (!contains(eaten, card)) {
            rest.push_back(card);
            walk(from + 1);
            rest.pop_back();
        }
        for (const std::vector<int>& meld : melds) {
            if (!contains(meld, card))
                continue;
            // The current card is already marked used, so it is exempt from the test.
            const bool free =
                std::all_of(meld.begin(), meld.end(), [&](int c) { return c == card || !used[size_t(indexOf(c))]; });
            const auto eatenIn = std::count_if(meld.begin(), meld.end(), [&](int c) { return contains(eaten, c); });
            if (!free || eatenIn > 1)
                continue;
            for (const int c : meld)
                used[size_t(indexOf(c))] = true;
            chosen.push_back(meld);
            walk(from + 1);
            chosen.pop_back();
            // The current card stays marked, because the next meld in the loop is tried for the
            // same card; its mark is cleared after the loop.
            for (const int c : meld)
                if (c != card)
                    used[size_t(indexOf(c))] = false;
        }
        used[from] = false;
    };
    walk(0);
}

// `better` must be a strict comparison: on a tie the layout found first stays. No cards at all
// still give one empty layout, which differs from nullopt for bad input or eaten cards that cannot
// be laid.
template <class Better>
std::optional<Layout> searchLayout(std::span<const int> cards, std::span<const int> eaten, Better better)
{
    if (!distinctValid(cards) || !std::all_of(eaten.begin(), eaten.end(), [&](int c) { return contains(cards, c); }))
        return std::nullopt;
    std::optional<Layout> best;
    forEachLayout(cards, eaten, [&](const std::vector<std::vector<int>>& melds, const std::vector<int>& rest) {
        Layout candidate;
        candidate.melds = melds;
        // The walk collects the rest in sorted order; going through `cards` again restores the
        // caller's order.
        for (const int c : cards)
            if (contains(rest, c))
                candidate.rest.push_back(c);
        candidate.restPoints = handPoints(candidate.rest);
        if (!best || better(candidate, *best))
            best = std::move(candidate);
    });
    return best;
}
} // namespace

bool isValidCard(int card)
{
    return card >= 0 && card < kDeckSize;
}

int points(int card)
{
    // An invalid id counts 0, so handPoints can add up unchecked lists.
    return isValidCard(card) ? rankOf(card) + 1 : 0;
}

int handPoints(std::span<const int> cards)
{
    return std::accumulate(cards.begin(), cards.end(), 0, [](int sum, int c) { return sum + points(c); });
}

// Distinct ids are required first, so one rank can give at most four cards. The input may be in
// any order, as runs are compared after sorting their ranks. Queen, king and ace have ranks 11, 12
// and 0, sort to 0, 11, 12 and fail at the first step.
bool isMeld(std::span<const int> cards)
{
    if (cards.size() < 3 || !distinctValid(cards))
        return false;
    const int rank = rankOf(cards.front());
    if (std::all_of(cards.begin(), cards.end(), [rank](int c) { return rankOf(c) == rank; }))
        return true;
    const int suit = suitOf(cards.front());
    if (!std::all_of(cards.begin(), cards.end(), [suit](int c) { return suitOf(c) == suit; }))
        return false;
    std::vector<int> ranks;
    for (const int c : cards)
        ranks.push_back(rankOf(c));
    std::sort(ranks.begin(), ranks.end());
    for (size_t i = 1; i < ranks.size(); ++i)
        if (ranks[i] != ranks[i - 1] + 1)
            return false;
    return true;
}

std::vector<std::vector<int>> candidateMelds(std::span<const int> cards)
{
    std::vector<int> valid;
    for (const int c : cards)
        if (isValidCard(c) && !contains(valid, c))
            valid.push_back(c);
    std::sort(valid.begin(), valid.end(), byRankThenSuit);
    std::vector<std::vector<int>> out;
    for (int rank = 0; rank < kRanks; ++rank) {
        std::vector<int> same;
        for (const int c : valid)
            if (rankOf(c) == rank)
                same.push_back(c);
        // Four of a rank give five candidates, the four and each three of them, so that the search
        // can use the remaining card in a run.
        if (same.size() >= 3)
            out.push_back(same);
        // Of four, each three as well.
        if (same.size() == 4)
            for (size_t skip = 0; skip < same.size(); ++skip) {
                std::vector<int> three;
                for (size_t i = 0; i < same.size(); ++i)
                    if (i != skip)
                        three.push_back(same[i]);
                out.push_back(three);
            }
    }
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<int> run;
        for (int rank = 0; rank < kRanks; ++rank)
            if (contains(valid, suit * kRanks + rank))
                run.push_back(suit * kRanks + rank);
        // Offers each stretch of at least three neighbours. Ranks 4, 5, 6, 7 give 4-6, 4-7 and
        // 5-7.
        for (size_t i = 0; i < run.size(); ++i)
            for (size_t j = i + 2; j < run.size(); ++j) {
                // The ranks rise without repeats, so after one gap each longer stretch from the
                // same start has it too. For ranks 2, 3, 4, 6 the first start accepts 2-4, then
                // finds 6 - 2 = 4 instead of 3 and stops.
                if (rankOf(run[j]) - rankOf(run[i]) != int(j - i))
                    break;
                out.emplace_back(run.begin() + long(i), run.begin() + long(j) + 1);
            }
    }
    return out;
}

std::optional<Layout> bestLayout(std::span<const int> cards, std::span<const int> eaten)
{
    // Points decide before card count: leaving ace, 2 and 3 (6 points) beats leaving one king
    // (13). fullestLayout would choose the king.
    return searchLayout(cards, eaten, [](const Layout& a, const Layout& b) {
        return a.restPoints != b.restPoints ? a.restPoints < b.restPoints : a.rest.size() < b.rest.size();
    });
}

std::optional<Layout> fullestLayout(std::span<const int> cards, std::span<const int> eaten)
{
    return searchLayout(cards, eaten, [](const Layout& a, const Layout& b) {
        return a.rest.size() != b.rest.size() ? a.rest.size() < b.rest.size() : a.restPoints < b.restPoints;
    });
}

bool canEat(std::span<const int> hand, std::span<const int> eaten, int card)
{
    if (!isValidCard(card) || contains(hand, card) || contains(eaten, card))
        return false;
    std::vector<int> withCard(hand.begin(), hand.end());
    withCard.push_back(card);
    // Searched among the hand's cards alone, since the new card may not share a meld with one
    // eaten earlier.
    const std::vector<std::vector<int>> melds = candidateMelds(withCard);
    if (std::none_of(melds.begin(), melds.end(), [card](const std::vector<int>& m) { return contains(m, card); }))
        return false;
    std::vector<int> allEaten(eaten.begin(), eaten.end());
    allEaten.push_back(card);
    // The new card now counts as eaten too, so it must be laid at the same time as the earlier
    // ones. This fails when two of them need the same hand card.
    return bestLayout(joined(withCard, eaten), allEaten).has_value();
}

bool canDiscard(std::span<const int> hand, std::span<const int> eaten, int card)
{
    if (!contains(hand, card) || contains(eaten, card))
        return false;
    std::vector<int> left;
    for (const int c : hand)
        if (c != card)
            left.push_back(c);
    return bestLayout(joined(left, eaten), eaten).has_value();
}

bool isU(std::span<const int> hand, std::span<const int> eaten)
{
    const std::optional<Layout> layout = fullestLayout(joined(hand, eaten), eaten);
    // A search without a result also gives false.
    return layout && layout->rest.size() <= 1;
}

bool extends(std::span<const int> meld, std::span<const int> cards)
{
    // Only the joined list is judged, so the added cards may go at either end of a run, and a card
    // already in the meld makes it fail.
    return !cards.empty() && isMeld(joined(meld, cards));
}

int simpleDiscard(std::span<const int> hand, std::span<const int> eaten)
{
    int chosen = -1;
    int chosenLeft = 0;
    for (const int card : hand) {
        if (!canDiscard(hand, eaten, card))
            continue;
        std::vector<int> left;
        for (const int c : hand)
            if (c != card)
                left.push_back(c);
        // The result is used unchecked because canDiscard has just found a layout for these same
        // cards.
        const int leftPoints = bestLayout(joined(left, eaten), eaten)->restPoints;
        // Of cards that leave equal points, the one worth more goes; if that is equal too, the
        // earlier one in the hand stays chosen.
        if (chosen < 0 || leftPoints < chosenLeft || (leftPoints == chosenLeft && points(card) > points(chosen))) {
            chosen = card;
            chosenLeft = leftPoints;
        }
    }
    return chosen;
}

std::vector<int> placings(std::span<const int> leftPoints, const std::vector<bool>& laid)
{
    // The shorter input sets the number of players. Everyone starts as Mom, and only those who
    // laid are ranked below.
    const size_t n = std::min(leftPoints.size(), laid.size());
    std::vector<int> out(n, Mom);
    std::vector<size_t> ranked;
    for (size_t i = 0; i < n; ++i)
        if (laid[i])
            ranked.push_back(i);
    std::stable_sort(ranked.begin(), ranked.end(), [&](size_t a, size_t b) { return leftPoints[a] < leftPoints[b]; });
    for (size_t r = 0; r < ranked.size(); ++r) {
        int placing = int(r) + 1;
        // Last needs everyone to have laid. Points 10, 3, 25, 7 give placings 3, 1, 4, 2; two
        // players who both laid get 1 and 4; a lone player stays First.
        if (r > 0 && r + 1 == n)
            placing = Last;
        out[ranked[r]] = placing;
    }
    return out;
}

int betsOwed(int placing)
{
    switch (placing) {
    case Second:
        return 1;
    case Third:
        return 2;
    case Last:
        return 3;
    case Mom:
        return 4;
    // First, U and unknown codes owe nothing here.
    default:
        return 0;
    }
}

} // namespace games::cards::phom::rules
