/*
 * Turns card ids into comparable hand values and display names. Both public paths, best() and
 * handName(), first drop bad and repeated ids, then count cards by rank; straights and flushes are
 * looked for only in exactly five cards. best() tries each choice of five and keeps the highest
 * Value. Nothing is kept between calls.
 */
#include "games/cards/xito_poker/poker_hands.h"

#include <algorithm>
#include <functional>
#include <map>

namespace games::cards::xito_poker::hands {

namespace {
constexpr int kDeck = 52;
constexpr int kAce = 14;

// Ids run ace, two, up to king within a suit: 0 gives 14, 1 gives 2, 12 gives 13, and 13 is the
// next suit's ace.
int rankOf(int id)
{
    const int r = id % 13;
    return r == 0 ? kAce : r + 1;
}

int suitOf(int id)
{
    return id / 13;
}

// Keeps the first of any repeated id and the given order, which best() returns as it is for short
// hands.
std::vector<int> cleaned(std::span<const int> ids)
{
    std::vector<int> kept;
    for (int id : ids)
        if (id >= 0 && id < kDeck && std::find(kept.begin(), kept.end(), id) == kept.end())
            kept.push_back(id);
    return kept;
}

// Rank groups, the largest first and the higher rank first among equals: {count, rank}.
std::vector<std::pair<int, int>> groupsOf(std::span<const int> ids)
{
    std::map<int, int> counts;
    for (int id : ids)
        ++counts[rankOf(id)];
    std::vector<std::pair<int, int>> groups;
    for (const auto& [rank, count] : counts)
        groups.push_back({count, rank});
    std::sort(groups.begin(), groups.end(), std::greater<>());
    return groups;
}

// Ranks and tie-breaks from rank groups alone: no straight or flush.
Value valueOfGroups(std::span<const int> ids)
{
    const auto groups = groupsOf(ids);
    Value v;
    // Larger groups fill the tie-breaks first: a pair of nines with ace, four and two gives 9, 9,
    // 14, 4, 2. Fewer than five cards leave zeros at the end.
    std::size_t k = 0;
    for (const auto& [count, rank] : groups)
        for (int i = 0; i < count && k < v.ranks.size(); ++i)
            v.ranks[k++] = rank;
    const int first = groups.empty() ? 0 : groups[0].first;
    const int second = groups.size() > 1 ? groups[1].first : 0;
    if (first == 4)
        v.kind = Kind::Four;
    else if (first == 3 && second >= 2)
        v.kind = Kind::FullHouse;
    else if (first == 3)
        v.kind = Kind::Three;
    else if (first == 2 && second == 2)
        v.kind = Kind::TwoPairs;
    else if (first == 2)
        v.kind = Kind::OnePair;
    else
        v.kind = Kind::HighCard;
    return v;
}

// The top of a straight of five distinct ranks (the five for ace to five), or 0.
int straightTop(std::span<const int, 5> ids)
{
    std::array<int, 5> r{};
    for (std::size_t i = 0; i < 5; ++i)
        r[i] = rankOf(ids[i]);
    std::sort(r.begin(), r.end());
    if (std::adjacent_find(r.begin(), r.end()) != r.end())
        return 0;
    // Five different ranks spanning four must be consecutive: 10 to 14 passes and returns 14.
    if (r[4] - r[0] == 4)
        return r[4];
    if (r == std::array<int, 5>{2, 3, 4, 5, kAce})
        return 5;
    return 0;
}
} // namespace

Value valueOfFive(std::span<const int, 5> ids)
{
    const bool flush = std::all_of(ids.begin(), ids.end(), [&](int id) { return suitOf(id) == suitOf(ids[0]); });
    const int top = straightTop(ids);
    if (top > 0) {
        Value v;
        v.kind = flush ? Kind::StraightFlush : Kind::Straight;
        // An ace-to-five straight gets 5, 4, 3, 2, 1, so its ace counts as 1 and it loses to a
        // six-high straight.
        for (std::size_t i = 0; i < 5; ++i)
            v.ranks[i] = top - int(i);
        return v;
    }
    Value v = valueOfGroups(ids);
    if (flush && v.kind < Kind::Flush)
        v.kind = Kind::Flush; // five of one suit hold no pair: its ranks are already highest first
    return v;
}

Best best(std::span<const int> given)
{
    const std::vector<int> ids = cleaned(given);
    Best result;
    if (ids.size() < 5) {
        result.value = valueOfGroups(ids);
        result.cards = ids;
        return result;
    }
    // Every five of up to seven (or more) cards: at most 21 hands for seven.
    const std::size_t n = ids.size();
    // next_permutation visits every choice only when it starts from the sorted order, so the five
    // true flags begin at the end.
    std::vector<bool> pick(n, false);
    std::fill(pick.end() - 5, pick.end(), true);
    bool first = true;
    do {
        std::array<int, 5> five{};
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (pick[i])
                five[k++] = ids[i];
        const Value v = valueOfFive(five);
        // On equal values the choice found first stays.
        if (first || v > result.value) {
            result.value = v;
            result.cards.assign(five.begin(), five.end());
            first = false;
        }
    } while (std::next_permutation(pick.begin(), pick.end()));
    return result;
}

std::string handName(std::span<const int> given)
{
    const std::vector<int> ids = cleaned(given);
    // The count is taken after cleaning, so five ids with one repeat are named as four cards.
    if (ids.size() == 5) {
        switch (valueOfFive(std::span<const int, 5>(ids.data(), 5)).kind) {
        case Kind::StraightFlush: return "Thùng phá sảnh";
        case Kind::Four: return "Tứ quý";
        case Kind::FullHouse: return "Cù lũ";
        case Kind::Flush: return "Thùng";
        case Kind::Straight: return "Sảnh";
        case Kind::Three: return "Sám cô";
        case Kind::TwoPairs: return "Thú";
        case Kind::OnePair: return "Đôi";
        case Kind::HighCard: break;
        }
        return "Mậu thầu";
    }
    // Any other count: only what rank groups alone can hold.
    const auto groups = groupsOf(ids);
    const int first = groups.empty() ? 0 : groups[0].first;
    const int second = groups.size() > 1 ? groups[1].first : 0;
    if (first >= 4)
        return ids.size() == 4 ? "Tứ" : "Tứ quý";
    if (first == 3)
        return "Sám cô";
    if (first == 2 && second == 2)
        return "Thú";
    if (first == 2)
        return "Đôi";
    return "Mậu thầu";
}

} // namespace games::cards::xito_poker::hands
