/*
 * Holds the state of one match: the cards dealt, then the bands each slot submits. The
 * constructors fill the hands, submit and arrangeTheRest fill the arrangements, and pairs and
 * results compute the outcome from them afresh at each call. That outcome is final only once every
 * slot has submitted, because arrangement falls back to the dealt order until then.
 */
#include "tools/demo_server/maubinh/maubinh_match.h"

#include "tools/demo_server/table/shuffled_deck.h"

#include <algorithm>
#include <numeric>

namespace demo::maubinh {

namespace {
std::vector<int> sorted(std::vector<int> cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

// One outcome per point, so no points means no bands. A fouled arrangement gives every band the
// same fouled name.
std::vector<BandOutcome> bandOutcomes(const rules::Bands& bands, const std::vector<int>& points)
{
    const rules::Arrangement named = rules::checkArrangement(bands);
    std::vector<BandOutcome> out;
    for (std::size_t i = 0; i < points.size(); ++i)
        out.push_back({int(i) + 1, named.fouled ? std::string(rules::kHandFouled) : named.names[i], points[i]});
    return out;
}
} // namespace

int PairEntry::total() const
{
    int sum = point;
    for (const BandOutcome& b : bands)
        sum += b.point;
    return sum;
}

Match::Match(MatchSetup setup, std::mt19937& random) : m_setup(std::move(setup))
{
    const std::vector<int> deck = shuffledDeck(rules::kDeckSize, random);
    std::map<int, std::vector<int>> hands;
    std::size_t at = 0;
    // Each player takes the next 13 cards: the first in players gets deck positions 0 to 12, the
    // second 13 to 25.
    for (int slot : m_setup.players) {
        hands[slot].assign(deck.begin() + std::ptrdiff_t(at), deck.begin() + std::ptrdiff_t(at + rules::kHandSize));
        at += rules::kHandSize;
    }
    seat(hands);
}

Match::Match(MatchSetup setup, const std::map<int, std::vector<int>>& hands) : m_setup(std::move(setup))
{
    seat(hands);
}

// The setup decides who is seated: a listed slot without a hand gets an empty one, and hands of
// other slots are ignored.
void Match::seat(const std::map<int, std::vector<int>>& hands)
{
    for (int slot : m_setup.players) {
        const auto it = hands.find(slot);
        m_dealt[slot] = it == hands.end() ? std::vector<int>{} : it->second;
    }
}

bool Match::seated(int slot) const
{
    return m_dealt.count(slot) > 0;
}

const std::vector<int>& Match::dealt(int slot) const
{
    static const std::vector<int> none;
    const auto it = m_dealt.find(slot);
    return it == m_dealt.end() ? none : it->second;
}

rules::Bands Match::arrangement(int slot) const
{
    const auto it = m_submitted.find(slot);
    return it == m_submitted.end() ? rules::bandsOf(dealt(slot)) : it->second;
}

std::string Match::submit(int slot, const rules::Bands& bands)
{
    if (!seated(slot))
        return "Bạn không chơi ván này.";
    for (int b = 0; b < rules::kBands; ++b)
        if (int(bands[std::size_t(b)].size()) != rules::kBandSizes[std::size_t(b)])
            return "Bài không hợp lệ.";
    // Comparing both sides sorted ignores the order of the cards but catches one that is missing,
    // foreign or sent twice: dealt 7 and 8, sent 7 and 7, is refused.
    if (sorted(rules::flatten(bands)) != sorted(dealt(slot)))
        return "Bài không hợp lệ.";
    m_submitted[slot] = bands;
    return {};
}

bool Match::submitted(int slot) const
{
    return m_submitted.count(slot) > 0;
}

bool Match::allSubmitted() const
{
    return std::all_of(m_setup.players.begin(), m_setup.players.end(), [this](int s) { return submitted(s); });
}

void Match::arrangeTheRest()
{
    for (int slot : m_setup.players)
        if (!submitted(slot))
            m_submitted[slot] = rules::simpleArrangement(dealt(slot));
}

rules::InstantWin Match::instantWin(int slot) const
{
    return rules::instantWinOf(arrangement(slot));
}

std::vector<std::pair<PairEntry, PairEntry>> Match::pairs() const
{
    std::vector<std::pair<PairEntry, PairEntry>> out;
    const std::vector<int>& p = m_setup.players;
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            const rules::Bands a = arrangement(p[i]);
            const rules::Bands b = arrangement(p[j]);
            // Each side needs its own call, since title, bonus and band points are taken from the
            // first argument's view. Four players make six pairs.
            const rules::PairResult forA = rules::comparePlayers(a, b);
            const rules::PairResult forB = rules::comparePlayers(b, a);
            PairEntry first{p[i], forA.title, forA.bonus, bandOutcomes(a, forA.bandPoints)};
            PairEntry second{p[j], forB.title, forB.bonus, bandOutcomes(b, forB.bandPoints)};
            out.emplace_back(std::move(first), std::move(second));
        }
    }
    return out;
}

std::vector<SlotResult> Match::results() const
{
    // Pairs are settled in order against a running balance, so winnings from an earlier pair can
    // pay a later one.
    std::map<int, qint64> left = m_setup.balances;
    std::map<int, qint64> money;
    std::map<int, int> chi;
    for (const auto& [first, second] : pairs()) {
        const int c = first.total();
        chi[first.slot] += c;
        chi[second.slot] -= c;
        if (c == 0)
            continue;
        const int winner = c > 0 ? first.slot : second.slot;
        const int loser = c > 0 ? second.slot : first.slot;
        const qint64 owed = qint64(std::abs(c)) * m_setup.bet;
        // A loser pays what is left and no more. With c = -4, a bet of 100 and 250 chips, 400 is
        // owed and 250 paid; a next loss then costs 0 unless a win comes between. The chi still
        // count in full.
        const qint64 paid = std::clamp<qint64>(owed, 0, std::max<qint64>(0, left[loser]));
        left[loser] -= paid;
        left[winner] += paid;
        money[loser] -= paid;
        money[winner] += paid;
    }
    std::vector<SlotResult> results;
    for (int slot : m_setup.players)
        results.push_back({slot, 0, money[slot], chi[slot]});
    std::vector<std::size_t> order(results.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return results[x].money > results[y].money; });
    // Only ranks are written through the sorted indexes, so results stay in seat order. The last
    // place gets 4: three players rank 1, 2 and 4. Equal money is ranked by seat order.
    for (std::size_t k = 0; k < order.size(); ++k)
        results[order[k]].rank = k + 1 == order.size() ? 4 : int(k) + 1;
    return results;
}

} // namespace demo::maubinh
