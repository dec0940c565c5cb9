/*
 * Names and weighs bands of card ids, checks the order of the three bands, finds instant wins,
 * scores two hands against each other and arranges a hand by itself. It all rests on packing a
 * band into one integer in which the category outweighs every rank, so bands compare with plain <
 * and >. evaluateBand checks the cards before the five-card or three-card evaluator runs, and
 * checkArrangement applies it band by band. Instant wins, the comparison and the automatic
 * arrangement build on that check. No function changes shared state.
 */
#include "games/cards/maubinh/maubinh_rules.h"

#include <algorithm>
#include <map>

namespace games::cards::maubinh::rules {

namespace {
constexpr int kRanks = 13;
constexpr std::int64_t kCategoryUnit = 10'000'000'000LL;
// Two decimal digits for each key: ranks reach 13 at most, so a key never carries into the next,
// and all five together stay below kCategoryUnit.
constexpr std::array<std::int64_t, 5> kPlace{100'000'000LL, 1'000'000LL, 10'000LL, 100LL, 1LL};

// Keys go from most to least important. A pair of kings with ace, five and three has keys 12, 13,
// 4, 2, 0 and category 1, which gives 11,213,040,200.
std::int64_t valueOf(int category, std::array<int, 5> k)
{
    std::int64_t v = category * kCategoryUnit;
    for (std::size_t i = 0; i < k.size(); ++i)
        v += k[i] * kPlace[i];
    return v;
}

const char* categoryName(int category)
{
    // Indexed by category, so the order here must follow the category values, weakest first.
    static const char* const names[] = {"Mậu thầu", "Đôi", "Thú", "Sám cô", "Sảnh",
                                        "Thùng", "Cù lũ", "Tứ quý", "Thùng phá sảnh"};
    return names[category];
}

// A band's worth without its name: the bots weigh thousands of bands a hand.
struct Worth {
    int category = HighCard;
    std::int64_t value = 0;
    // The value the same cards have as a mere high card; set only for three-card straights and
    // flushes, -1 otherwise.
    std::int64_t plain = -1;
};

Worth result(int category, std::int64_t value, std::int64_t plain = -1)
{
    return {category, value, plain};
}

bool soundCards(std::span<const int> cards)
{
    // One bit for each card id, to catch duplicates. The range test must come first, because
    // shifting by a negative or too large id is undefined.
    std::uint64_t seen = 0;
    for (int c : cards) {
        if (c < 0 || c >= kDeckSize || (seen >> c & 1u))
            return false;
        seen |= std::uint64_t(1) << c;
    }
    return true;
}

bool oneSuit(std::span<const int> cards)
{
    // Ids run suit by suit, 13 to a suit, so the quotient is the suit.
    return std::all_of(cards.begin(), cards.end(), [&](int c) { return c / kRanks == cards.front() / kRanks; });
}

Worth fiveCards(std::span<const int> cards)
{
    std::array<int, 5> e{};
    for (std::size_t i = 0; i < 5; ++i)
        e[i] = rankNumber(cards[i]);
    // Every test below relies on ascending ranks: equal cards become neighbours and the highest
    // card is last. The tests also run from strongest to weakest, and the later ones count on the
    // earlier ones having failed; the triple loop, for one, does not rule out a full house.
    std::sort(e.begin(), e.end());
    const bool flush = oneSuit(cards);
    // The ace is 13, so 10-J-Q-K-A sorts to 9, 10, 11, 12, 13 and passes here as the highest
    // straight.
    const bool straight = e[1] == e[0] + 1 && e[2] == e[1] + 1 && e[3] == e[2] + 1 && e[4] == e[3] + 1;
    // 2-3-4-5-A: the ace counts low, the five is the top.
    const bool wheel = e == std::array<int, 5>{1, 2, 3, 4, 13};
    if (flush && straight)
        return result(StraightFlush, valueOf(StraightFlush, {0, 0, 0, 0, e[4]}));
    // The top is 4, the number of the five, which places this just below 2-3-4-5-6 with its top of
    // 5.
    if (flush && wheel)
        return result(StraightFlush, valueOf(StraightFlush, {0, 0, 0, 0, 4}));
    if (e[1] == e[2] && e[2] == e[3] && e[3] == e[4])
        return result(Quads, valueOf(Quads, {e[3], 0, 0, 0, e[0]}));
    if (e[0] == e[1] && e[1] == e[2] && e[2] == e[3])
        return result(Quads, valueOf(Quads, {e[3], 0, 0, 0, e[4]}));
    if (e[0] == e[1] && e[1] == e[2] && e[3] == e[4])
        return result(FullHouse, valueOf(FullHouse, {e[0], e[3], 0, 0, 0}));
    if (e[0] == e[1] && e[2] == e[3] && e[3] == e[4])
        return result(FullHouse, valueOf(FullHouse, {e[2], e[0], 0, 0, 0}));
    if (flush)
        return result(Flush, valueOf(Flush, {e[4], e[3], e[2], e[1], e[0]}));
    if (straight)
        return result(Straight, valueOf(Straight, {e[4], 0, 0, 0, 0}));
    if (wheel)
        return result(Straight, valueOf(Straight, {4, 0, 0, 0, 0}));
    // The triple can start at index 0, 1 or 2 of the sorted ranks. The two other cards are
    // collected in ascending order, so rest[1] is the higher one.
    for (std::size_t p = 0; p < 3; ++p) {
        if (e[p] == e[p + 1] && e[p + 1] == e[p + 2]) {
            std::array<int, 2> rest{};
            std::size_t n = 0;
            for (std::size_t i = 0; i < 5; ++i)
                if (i < p || i > p + 2)
                    rest[n++] = e[i];
            return result(Triple, valueOf(Triple, {e[p], 0, rest[1], 0, rest[0]}));
        }
    }
    // The odd card of two pairs sits in the middle, lowest or highest; each case puts the higher
    // pair first, then the lower pair, then the odd card.
    if (e[0] == e[1] && e[3] == e[4])
        return result(TwoPairs, valueOf(TwoPairs, {e[4], e[1], e[2], 0, 0}));
    if (e[1] == e[2] && e[3] == e[4])
        return result(TwoPairs, valueOf(TwoPairs, {e[4], e[1], e[0], 0, 0}));
    if (e[0] == e[1] && e[2] == e[3])
        return result(TwoPairs, valueOf(TwoPairs, {e[3], e[1], e[4], 0, 0}));
    for (std::size_t p = 0; p < 4; ++p) {
        if (e[p] == e[p + 1]) {
            std::array<int, 3> rest{};
            std::size_t n = 0;
            for (std::size_t i = 0; i < 5; ++i)
                if (i != p && i != p + 1)
                    rest[n++] = e[i];
            // `rest` is ascending, so the side cards are read backwards to put the highest first.
            return result(Pair, valueOf(Pair, {e[p], rest[2], rest[1], rest[0], 0}));
        }
    }
    return result(HighCard, valueOf(HighCard, {e[4], e[3], e[2], e[1], e[0]}));
}

Worth threeCards(std::span<const int> cards)
{
    std::array<int, 3> e{rankNumber(cards[0]), rankNumber(cards[1]), rankNumber(cards[2])};
    std::sort(e.begin(), e.end());
    // Uses the same leading places as a five-card high card, so the last band can be compared
    // directly with the middle one.
    const std::int64_t plain = valueOf(HighCard, {e[2], e[1], e[0], 0, 0});
    // The ranks go into the three lowest places, which keeps a three-card flush below any
    // five-card flush, whose top rank fills the first place. Being tested before the straight, a
    // suited run counts as a flush.
    if (oneSuit(cards))
        return result(Flush, valueOf(Flush, {0, 0, e[2], e[1], e[0]}), plain);
    // The top rank goes into the last place, so the value stays below any five-card straight,
    // which keeps its top in the first place.
    if (e[2] == e[1] + 1 && e[1] == e[0] + 1)
        return result(Straight, valueOf(Straight, {0, 0, 0, 0, e[2]}), plain);
    if (e[0] == e[1] && e[1] == e[2])
        return result(Triple, valueOf(Triple, {e[0], 0, 0, 0, 0}));
    if (e[0] == e[1])
        return result(Pair, valueOf(Pair, {e[0], e[2], 0, 0, 0}));
    if (e[1] == e[2])
        return result(Pair, valueOf(Pair, {e[1], e[0], 0, 0, 0}));
    return result(HighCard, plain);
}

// Every way to pick `k` of `n` indices, in lexicographic order.
template <class Visit>
void choose(int n, int k, Visit visit)
{
    std::vector<int> pick(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pick[std::size_t(i)] = i;
    while (true) {
        // The visitor gets the working vector itself, which the next step overwrites; it must copy
        // a pick it wants to keep.
        visit(pick);
        int i = k - 1;
        // Finds the rightmost index that can still grow; position i ends at n - k + i. With n 8
        // and k 5, {0,1,2,3,7} goes on to {0,1,2,4,5}, and {3,4,5,6,7} is the last pick.
        while (i >= 0 && pick[std::size_t(i)] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++pick[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            pick[std::size_t(j)] = pick[std::size_t(j - 1)] + 1;
    }
}

struct Split {
    std::vector<int> picked;
    std::vector<int> rest;
};

Split split(const std::vector<int>& cards, const std::vector<int>& pick)
{
    Split s;
    std::vector<bool> taken(cards.size());
    for (int i : pick)
        taken[std::size_t(i)] = true;
    // Both parts keep the order the cards had in `cards`.
    for (std::size_t i = 0; i < cards.size(); ++i)
        (taken[i] ? s.picked : s.rest).push_back(cards[i]);
    return s;
}

// The strongest five of `cards`; among equals the first found.
Split strongestFive(const std::vector<int>& cards)
{
    std::vector<int> bestPick;
    std::int64_t bestValue = -1;
    std::array<int, 5> five{};
    // Weighs every pick: 1287 for thirteen cards, 56 for the eight left after the first band.
    // Values are never negative, so the first pick always replaces the starting -1.
    choose(int(cards.size()), 5, [&](const std::vector<int>& pick) {
        for (std::size_t i = 0; i < five.size(); ++i)
            five[i] = cards[std::size_t(pick[i])];
        const std::int64_t v = fiveCards(five).value;
        if (v > bestValue) {
            bestValue = v;
            bestPick = pick;
        }
    });
    return split(cards, bestPick);
}

int instantStrength(InstantWin win)
{
    // None 0 ... FullStraightFlush 6: the enum lists the wins strongest first.
    return win == InstantWin::None ? 0 : 7 - int(win);
}
} // namespace

int rankNumber(int card)
{
    if (card < 0 || card >= kDeckSize)
        return -1;
    const int rank = card % kRanks;
    // Remainder 0 is the ace and ranks highest; the two is 1 and the king 12.
    return rank == 0 ? 13 : rank;
}

BandResult evaluateBand(std::span<const int> cards)
{
    // Unsound bands come back with category HighCard as well, so callers must tell them by the
    // name, not by the category.
    if ((cards.size() != 5 && cards.size() != 3) || !soundCards(cards))
        return {std::string(kFouled), 0, -1, HighCard};
    const Worth w = cards.size() == 5 ? fiveCards(cards) : threeCards(cards);
    return {categoryName(w.category), w.value, w.plain, w.category};
}

Arrangement checkArrangement(const Bands& bands)
{
    Arrangement a;
    for (int i = 0; i < kBands; ++i) {
        BandResult r = evaluateBand(bands[std::size_t(i)]);
        const bool wrongSize = int(bands[std::size_t(i)].size()) != kBandSizes[std::size_t(i)];
        // A straight or flush in the last band counts only when both other bands carry the very
        // same name; otherwise it falls back to its high-card value. This has to happen before the
        // order check, which would otherwise foul a flush placed behind a pair.
        if (i == 2 && (r.name == kStraight || r.name == kFlush) && !(a.names[0] == r.name && a.names[1] == r.name)) {
            r.value = r.plainValue;
            r.name = std::string(kHighCard);
        }
        a.names[std::size_t(i)] = r.name;
        a.values[std::size_t(i)] = r.value;
        // Only a strictly stronger later band is out of order; equal values pass.
        const bool outOfOrder = i > 0 && a.values[std::size_t(i - 1)] < r.value;
        if (wrongSize || r.name == kFouled || outOfOrder) {
            // Stops at the first bad band, so names and values of the bands after it are left
            // unset.
            a.fouled = true;
            a.foulBand = i;
            return a;
        }
    }
    return a;
}

Bands bandsOf(std::span<const int> thirteen)
{
    Bands bands;
    std::size_t at = 0;
    // With too few cards the later bands stay short or empty, which checkArrangement then reports
    // as fouled; cards beyond the thirteenth are ignored.
    for (int b = 0; b < kBands; ++b)
        for (int k = 0; k < kBandSizes[std::size_t(b)] && at < thirteen.size(); ++k)
            bands[std::size_t(b)].push_back(thirteen[at++]);
    return bands;
}

std::vector<int> flatten(const Bands& bands)
{
    std::vector<int> all;
    for (const auto& band : bands)
        all.insert(all.end(), band.begin(), band.end());
    return all;
}

InstantWin instantWinOf(const Bands& bands)
{
    const std::vector<int> all = flatten(bands);
    if (int(all.size()) != kHandSize || !soundCards(all))
        return InstantWin::None;
    // Wins by rank counts depend only on the thirteen cards, so they are found before the foul
    // check and hold for any split into bands.
    std::map<int, int> ranks;
    for (int c : all)
        ++ranks[rankNumber(c)];
    if (ranks.size() == std::size_t(kRanks))
        return oneSuit(all) ? InstantWin::FullStraightFlush : InstantWin::FullStraight;
    int pairs = 0;
    int triples = 0;
    for (const auto& [rank, n] : ranks) {
        // Four of a kind counts as two pairs and a triple as one, so five pairs and a triple also
        // reach 6; that is why they are tested before the six pairs.
        pairs += n / 2;
        triples += n == 3 ? 1 : 0;
    }
    // Five ranks twice and one three times.
    if (pairs == 6 && triples == 1 && ranks.size() == 6)
        return InstantWin::FivePairAndATriple;
    if (pairs == 6)
        return InstantWin::SixPair;
    const Arrangement named = checkArrangement(bands);
    if (named.fouled)
        return InstantWin::None;
    std::array<BandResult, kBands> r;
    for (int b = 0; b < kBands; ++b)
        r[std::size_t(b)] = evaluateBand(bands[std::size_t(b)]);
    // Goes by the categories from evaluateBand, since a straight flush has a name of its own but
    // counts here as both a flush and a straight.
    const auto every = [&](auto test) { return std::all_of(r.begin(), r.end(), test); };
    if (every([](const BandResult& x) { return x.category == Flush || x.category == StraightFlush; }))
        return InstantWin::AllFlush;
    if (every([](const BandResult& x) { return x.category == Straight || x.category == StraightFlush; }))
        return InstantWin::AllStraight;
    return InstantWin::None;
}

std::string_view instantWinCode(InstantWin win)
{
    // These codes are the keys instantWinText looks up, so the two lists must stay the same.
    switch (win) {
    case InstantWin::FullStraightFlush: return "FullStraightFlush";
    case InstantWin::FullStraight: return "FullStraight";
    case InstantWin::FivePairAndATriple: return "FivePairAndATriple";
    case InstantWin::SixPair: return "SixPair";
    case InstantWin::AllFlush: return "AllFlush";
    case InstantWin::AllStraight: return "AllStraight";
    case InstantWin::None: break;
    }
    return {};
}

int PairResult::total() const
{
    int sum = bonus;
    for (int p : bandPoints)
        sum += p;
    return sum;
}

// Scores are from the first player's side; swapping the arguments flips the signs of points and
// bonus.
PairResult comparePlayers(const Bands& first, const Bands& second)
{
    PairResult r;
    const int winA = instantStrength(instantWinOf(first));
    const int winB = instantStrength(instantWinOf(second));
    if (winA > 0 || winB > 0) {
        // An instant win settles the pair by itself: no band points are added, and two wins of the
        // same kind draw.
        r.bonus = winA > winB ? kInstantChi : winA < winB ? -kInstantChi : 0;
        return r;
    }
    const Arrangement a = checkArrangement(first);
    const Arrangement b = checkArrangement(second);
    for (int i = 0; i < kBands; ++i) {
        // Stays 0 when both are fouled. When one is, the other takes all three bands and with them
        // the sweep bonus below.
        int p = 0;
        if (a.fouled != b.fouled)
            p = a.fouled ? -1 : 1;
        else if (!a.fouled)
            p = a.values[std::size_t(i)] > b.values[std::size_t(i)] ? 1 : a.values[std::size_t(i)] < b.values[std::size_t(i)] ? -1 : 0;
        r.bandPoints.push_back(p);
    }
    if (std::all_of(r.bandPoints.begin(), r.bandPoints.end(), [](int p) { return p > 0; })) {
        r.bonus = kSweepBonus;
        r.title = "win3band";
    } else if (std::all_of(r.bandPoints.begin(), r.bandPoints.end(), [](int p) { return p < 0; })) {
        r.bonus = -kSweepBonus;
        r.title = "lost3band";
    }
    return r;
}

Bands simpleArrangement(std::span<const int> thirteen)
{
    std::vector<int> cards(thirteen.begin(), thirteen.end());
    // strongestFive does not check its cards, so a wrong count, a bad id or a duplicate is turned
    // away here and the cards are merely cut into bands as they came.
    if (int(cards.size()) != kHandSize || !soundCards(cards))
        return bandsOf(thirteen);
    // Greedy: the best five of thirteen, then the best five of the remaining eight, so the middle
    // can never beat the first band; only the last three can break the order.
    const Split top = strongestFive(cards);
    const Split middle = strongestFive(top.rest);
    Bands bands{top.picked, middle.picked, middle.rest};
    if (!checkArrangement(bands).fouled)
        return bands;
    // The strongest five of the rest left a stronger three behind: the strongest split of the
    // eight that keeps the order.
    Bands best;
    std::int64_t bestValue = -1;
    choose(int(top.rest.size()), 5, [&](const std::vector<int>& pick) {
        // The first band stays fixed; only the eight other cards are divided anew, and the split
        // with the strongest middle band is kept.
        const Split s = split(top.rest, pick);
        const Bands tried{top.picked, s.picked, s.rest};
        const Arrangement a = checkArrangement(tried);
        if (!a.fouled && a.values[1] > bestValue) {
            bestValue = a.values[1];
            best = tried;
        }
    });
    if (bestValue >= 0)
        return best;
    // Weakest last is always in order: the five strongest ranks first.
    std::sort(cards.begin(), cards.end(), [](int x, int y) { return rankNumber(x) > rankNumber(y); });
    return bandsOf(cards);
}

std::string cardListText(std::span<const int> cards)
{
    static const char* const suits[] = {"bích", "tép", "rô", "cơ"};
    // Last card first; appended piece by piece, since g++ 12 at -O3 misreads prepending to a
    // string as an overlapping copy.
    std::string text;
    // Cards 0 and 14 give "2tép|Abích|"; an id outside the deck, such as -1, is written "?-1|" and
    // never reaches the suit table.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        const int c = *it;
        if (c < 0 || c >= kDeckSize) {
            text += '?';
            text += std::to_string(c);
        } else {
            const int rank = c % kRanks;
            text += rank == 0 ? "A" : rank == 10 ? "J" : rank == 11 ? "Q" : rank == 12 ? "K" : std::to_string(rank + 1);
            text += suits[c / kRanks];
        }
        text += '|';
    }
    return text;
}

} // namespace games::cards::maubinh::rules
