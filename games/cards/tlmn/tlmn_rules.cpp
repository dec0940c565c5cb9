/*
 * Names a set of card ids, decides whether one play beats another, and finds the lowest answer in
 * a hand. Everything rests on cardPower, which gives each card of the deck its own place in one
 * order. classify sorts by it and tests the shapes; beats compares top cards when kind and size
 * match and leaves the rest to chops. lowestBeating goes the other way: it groups the hand by
 * rank, builds candidate combinations and keeps the lowest one that beats accepts. The functions
 * share no state, and bad or repeated ids are rejected or dropped before they can index an array.
 */
#include "games/cards/tlmn/tlmn_rules.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <tuple>

namespace games::cards::tlmn::rules {

namespace {
constexpr int kRanks = 13;
constexpr int kTwoRank = 12;
// Counted in ranks: three cards for a straight, three pairs (six cards) for a run of pairs.
constexpr int kMinRun = 3;

// Gives 0 for any other kind, so a four of a kind fails every `pairs >= 4` test in chops.
int pairCount(const Combo& c)
{
    return c.kind == Kind::PairRun ? c.size() / 2 : 0;
}

bool isLoneTwo(const Combo& c)
{
    return c.kind == Kind::Single && isTwo(c.top);
}

bool isPairOfTwos(const Combo& c)
{
    return c.kind == Kind::Pair && isTwo(c.top);
}

// Of two chops, the one with the higher strength is the heavier: three pairs, four of a kind,
// then four, five, six pairs.
int chopStrength(const Combo& c)
{
    if (c.kind == Kind::Quad)
        return 2;
    // Four pairs and up return their own count, so the quad's 2 fits between three pairs (1) and
    // four pairs (4).
    if (c.kind == Kind::PairRun)
        return pairCount(c) == 3 ? 1 : pairCount(c);
    return 0;
}

bool chops(const Combo& play, const Combo& table)
{
    // Only these two kinds can beat something of another kind or size. Equal kind and size never
    // get here from beats, which has already settled them by the top card.
    if (play.kind != Kind::Quad && play.kind != Kind::PairRun)
        return false;
    const int pairs = pairCount(play);
    if (isLoneTwo(table))
        return true;
    // Three pairs are enough for one two but not for a pair of them. Three twos match no case
    // below and cannot be chopped.
    if (isPairOfTwos(table))
        return play.kind == Kind::Quad || pairs >= 4;
    if (table.kind == Kind::PairRun && pairCount(table) == 3)
        return play.kind == Kind::Quad || pairs >= 4;
    if (table.kind == Kind::Quad)
        return pairs >= 4;
    // For four or more pairs on the table, only a longer run will do. A quad counts 0 pairs here
    // and so loses.
    if (table.kind == Kind::PairRun)
        return pairs > pairCount(table);
    return false;
}

// Needs at least one card, since it reads cards.back(). classify turns empty sets away first, and
// the candidate builders pass sets with cards in them. Distinct cards have distinct powers, so the
// sorted order is unique.
Combo make(Kind kind, std::vector<int> cards)
{
    std::sort(cards.begin(), cards.end(), [](int a, int b) { return cardPower(a) < cardPower(b); });
    Combo c;
    c.kind = kind;
    c.top = cards.back();
    c.cards = std::move(cards);
    return c;
}

using Groups = std::array<std::vector<int>, kRanks>;

// The valid cards of a hand, by play rank, each rank's cards lowest suit first; repeats dropped.
Groups groupsOf(std::span<const int> hand)
{
    Groups groups;
    std::array<bool, kDeckSize> seen{};
    for (int card : hand) {
        // The range test must come first: it keeps a bad id from indexing `seen`.
        if (!isValidCard(card) || seen[size_t(card)])
            continue;
        seen[size_t(card)] = true;
        groups[size_t(playRank(card))].push_back(card);
    }
    for (auto& g : groups)
        std::sort(g.begin(), g.end(), [](int a, int b) { return cardPower(a) < cardPower(b); });
    return groups;
}

// Every `k` cards of one rank, each once.
void subsetsOf(const std::vector<int>& group, size_t k, std::vector<std::vector<int>>& out)
{
    const size_t n = group.size();
    if (k > n)
        return;
    std::vector<bool> pick(n, false);
    // next_permutation visits every choice only when it starts from the smallest arrangement, all
    // false before all true. For two of four cards it goes from 0011 to 1100, six choices, and
    // then stops.
    std::fill(pick.end() - std::ptrdiff_t(k), pick.end(), true);
    do {
        std::vector<int> chosen;
        for (size_t i = 0; i < n; ++i)
            if (pick[i])
                chosen.push_back(group[i]);
        out.push_back(std::move(chosen));
    } while (std::next_permutation(pick.begin(), pick.end()));
}

// Runs of `length` ranks with `width` cards a rank: the lowest cards of the lower ranks, every
// choice at the top rank (which decides the beat).
void runsOf(const Groups& groups, int length, size_t width, Kind kind, std::vector<Combo>& out)
{
    // The top rank stays below the two, so runs end at the ace at the latest. With length 3, start
    // goes from 0 (3-4-5) to 9 (Q-K-A).
    for (int start = 0; start + length - 1 < kTwoRank; ++start) {
        const int topRank = start + length - 1;
        std::vector<int> base;
        bool complete = true;
        // Only the top rank gets every choice, because beats looks at nothing but the top card.
        // Taking the lowest cards below it keeps powerSum small and the list short.
        for (int r = start; r < topRank && complete; ++r) {
            const auto& g = groups[size_t(r)];
            if (g.size() < width)
                complete = false;
            else
                base.insert(base.end(), g.begin(), g.begin() + std::ptrdiff_t(width));
        }
        if (!complete)
            continue;
        std::vector<std::vector<int>> tops;
        // A top rank with fewer than `width` cards yields no sets, so such a run drops out here
        // without a test of its own.
        subsetsOf(groups[size_t(topRank)], width, tops);
        for (auto& top : tops) {
            std::vector<int> cards = base;
            cards.insert(cards.end(), top.begin(), top.end());
            out.push_back(make(kind, std::move(cards)));
        }
    }
}

// Every combination of this kind and size the hand holds, as `lowestBeating` needs them.
std::vector<Combo> candidates(const Groups& groups, Kind kind, int size)
{
    std::vector<Combo> out;
    switch (kind) {
    case Kind::Single:
    case Kind::Pair:
    case Kind::Triple:
    case Kind::Quad:
        for (const auto& g : groups) {
            std::vector<std::vector<int>> sets;
            subsetsOf(g, size_t(size), sets);
            for (auto& s : sets)
                out.push_back(make(kind, std::move(s)));
        }
        break;
    case Kind::Straight:
        runsOf(groups, size, 1, kind, out);
        break;
    case Kind::PairRun:
        // Size counts cards while runsOf counts ranks: 8 cards are a run of 4 ranks, 2 wide.
        runsOf(groups, size / 2, 2, kind, out);
        break;
    case Kind::Invalid:
        break;
    }
    return out;
}

// The last tie-break in lowestBeating: of two pairs with the same top card, the one with the lower
// partner wins.
int powerSum(const Combo& c)
{
    return std::accumulate(c.cards.begin(), c.cards.end(), 0, [](int s, int card) { return s + cardPower(card); });
}
} // namespace

bool isValidCard(int card)
{
    return card >= 0 && card < kDeckSize;
}

int playRank(int card)
{
    // Ids in a suit run ace, two, three and on to the king, so the shift by two puts the three
    // first: 2 gives 0, 0 gives 11, 1 gives 12. Adding kRanks first matters because C++ would
    // leave (0 - 2) % 13 negative.
    return (card % kRanks + kRanks - 2) % kRanks;
}

int cardPower(int card)
{
    // Four powers a rank, one a suit: id 15 is rank 0 of suit 1, so 0 * 4 + 1 = 1.
    return playRank(card) * 4 + card / kRanks;
}

bool isTwo(int card)
{
    return isValidCard(card) && playRank(card) == kTwoRank;
}

Combo classify(std::span<const int> cards)
{
    const int n = int(cards.size());
    if (n == 0 || n > kDeckSize)
        return {};
    std::array<bool, kDeckSize> seen{};
    for (int card : cards) {
        if (!isValidCard(card) || seen[size_t(card)])
            return {};
        seen[size_t(card)] = true;
    }
    Combo sorted = make(Kind::Invalid, {cards.begin(), cards.end()});
    const std::vector<int>& c = sorted.cards;
    const auto rankAt = [&](int i) { return playRank(c[size_t(i)]); };
    // The cards are sorted by power, so equal ranks at both ends mean one rank throughout. With
    // repeats refused above, that is four cards at most.
    const bool oneRank = rankAt(0) == rankAt(n - 1);
    if (oneRank) {
        static constexpr Kind bySize[] = {Kind::Invalid, Kind::Single, Kind::Pair, Kind::Triple, Kind::Quad};
        if (n <= 4)
            sorted.kind = bySize[n];
        return sorted.valid() ? sorted : Combo{};
    }
    // Twos sort last, so looking at the top card is enough to find one anywhere in the set.
    if (playRank(sorted.top) == kTwoRank)
        return {};
    if (n >= kMinRun) {
        bool straight = true;
        for (int i = 1; i < n && straight; ++i)
            straight = rankAt(i) == rankAt(i - 1) + 1;
        if (straight) {
            sorted.kind = Kind::Straight;
            return sorted;
        }
    }
    if (n >= 2 * kMinRun && n % 2 == 0) {
        bool run = true;
        // Sorting puts the two cards of a pair side by side. 3 3 4 4 5 5 has ranks 0 0 1 1 2 2:
        // each step of two checks the pair, then that it is one rank above the pair before.
        for (int i = 0; i < n && run; i += 2) {
            run = rankAt(i) == rankAt(i + 1);
            if (run && i > 0)
                run = rankAt(i) == rankAt(i - 2) + 1;
        }
        if (run) {
            sorted.kind = Kind::PairRun;
            return sorted;
        }
    }
    return {};
}

bool beats(const Combo& play, const Combo& table)
{
    if (!play.valid())
        return false;
    if (!table.valid())
        return true;
    // A straight of another length fails this test and, as chops does not know straights, does not
    // beat.
    if (play.kind == table.kind && play.size() == table.size())
        return cardPower(play.top) > cardPower(table.top);
    return chops(play, table);
}

std::string_view chopName(const Combo& play, const Combo& table)
{
    if (!table.valid() || !beats(play, table))
        return {};
    // Beating twos counts as special even with a higher two, but such a play is neither quad nor
    // pair run and ends with the empty name at the bottom.
    const bool special = isLoneTwo(table) || isPairOfTwos(table) || play.kind != table.kind
                         || play.size() != table.size();
    if (!special)
        return {};
    if (play.kind == Kind::Quad)
        return "quad_pair";
    // Runs of four, five and six pairs share one name.
    if (play.kind == Kind::PairRun)
        return pairCount(play) == 3 ? "3_sequence_pair" : "4_sequence_pair";
    return {};
}

std::optional<Combo> lowestBeating(std::span<const int> hand, const Combo& table)
{
    if (!table.valid())
        return std::nullopt;
    const Groups groups = groupsOf(hand);
    const auto lower = [](const Combo& a, const Combo& b) {
        // Compared left to right: the lighter chop, then the lower top card, then the lower cards
        // beside it. Within one kind and size the first part ties.
        return std::tuple(chopStrength(a), cardPower(a.top), powerSum(a))
               < std::tuple(chopStrength(b), cardPower(b.top), powerSum(b));
    };
    const auto best = [&](const std::vector<Combo>& all) -> std::optional<Combo> {
        std::optional<Combo> found;
        for (const Combo& c : all)
            if (beats(c, table) && (!found || lower(c, *found)))
                found = c;
        return found;
    };
    // A higher two is therefore spent on a two before any chop is broken out.
    if (auto same = best(candidates(groups, table.kind, table.size())))
        return same;
    std::vector<Combo> heavy = candidates(groups, Kind::Quad, 4);
    // Thirteen cards hold six pairs at most.
    for (int pairs = 3; pairs <= 6; ++pairs) {
        std::vector<Combo> runs = candidates(groups, Kind::PairRun, pairs * 2);
        heavy.insert(heavy.end(), runs.begin(), runs.end());
    }
    return best(heavy);
}

int lowestCard(std::span<const int> hand)
{
    int lowest = -1;
    for (int card : hand)
        if (isValidCard(card) && (lowest < 0 || cardPower(card) < cardPower(lowest)))
            lowest = card;
    return lowest;
}

std::vector<int> simplePlay(std::span<const int> hand, std::span<const int> lastPlay)
{
    if (lastPlay.empty()) {
        const int lowest = lowestCard(hand);
        return lowest >= 0 ? std::vector<int>{lowest} : std::vector<int>{};
    }
    // A last play that classify cannot name gives an invalid table, for which lowestBeating
    // returns nothing, so the move is a pass.
    const auto answer = lowestBeating(hand, classify(lastPlay));
    return answer ? answer->cards : std::vector<int>{};
}

bool meetsFirstTurn(const Combo& play, int mustHold)
{
    if (mustHold < 0)
        return true;
    return std::find(play.cards.begin(), play.cards.end(), mustHold) != play.cards.end();
}

std::string cardName(int card)
{
    if (!isValidCard(card))
        return "?";
    static const char* const suits[] = {"bích", "tép", "rô", "cơ"};
    // In id order, ace first, unlike playRank: card 15 is ranks[2] and suits[1], "3tép".
    static const char* const ranks[] = {"A ", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J ", "Q ", "K "};
    return std::string(ranks[card % kRanks]) + suits[card / kRanks];
}

} // namespace games::cards::tlmn::rules
