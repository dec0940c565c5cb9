/*
 * Holds the state of one match and changes it only through plays and passes that have been
 * checked. Both constructors go through the same seating, which cleans the slot list, hands out
 * the cards and picks who leads. An accepted play or pass then hands over to advance(), which
 * finds the next turn, clears the round or ends the match. The finishing order it builds up is
 * what the settlement turns into grades and money. Card rules come from the rules namespace.
 */
#include "tools/demo_server/tlmn/tlmn_match.h"

#include "tools/demo_server/table/shuffled_deck.h"

#include <algorithm>
#include <numeric>

namespace demo::tlmn {

namespace rules = games::cards::tlmn::rules;

namespace {
// hand() returns a reference, so an unknown slot needs an empty hand that outlives the call.
const std::vector<int> kNoCards;

// Chips won (bets) by place, for two, three and four players.
std::vector<int> weightsFor(size_t players)
{
    // Best place first; each row adds up to zero, so the bets lost cover the bets won.
    if (players >= 4)
        return {2, 1, -1, -2};
    if (players == 3)
        return {1, 0, -1};
    return {1, -1};
}
} // namespace

Match::Match(MatchSetup setup, std::mt19937& random) : m_setup(std::move(setup))
{
    const std::vector<int> deck = shuffledDeck(rules::kDeckSize, random);
    size_t next = 0;
    // The lambda is called once per seated slot in ascending order and takes the next stretch of
    // the deck each time, so no card is dealt twice.
    seat([&](int) {
        std::vector<int> hand(deck.begin() + std::ptrdiff_t(next), deck.begin() + std::ptrdiff_t(next + rules::kHandSize));
        next += rules::kHandSize;
        return hand;
    });
}

Match::Match(MatchSetup setup, const std::map<int, std::vector<int>>& hands) : m_setup(std::move(setup))
{
    seat([&](int slot) {
        const auto it = hands.find(slot);
        return it == hands.end() ? std::vector<int>{} : it->second;
    });
}

void Match::seat(const std::function<std::vector<int>(int slot)>& handOf)
{
    std::vector<int>& order = m_setup.players;
    std::sort(order.begin(), order.end());
    // Removing repeats this way works only on the sorted list. Players given as 2, 0, 2, 7 become
    // 0, 2.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    order.erase(std::remove_if(order.begin(), order.end(), [](int s) { return s < 0 || s > 3; }), order.end());
    for (int slot : order) {
        m_hands[slot] = handOf(slot);
        m_passed[slot] = false;
        m_played[slot] = false;
    }
    if (order.size() < 2) {
        m_over = true;
        return;
    }
    // A named leader may open with any valid play, as m_mustHold stays -1. Otherwise the lowest
    // card dealt decides both who leads and what the first play must hold, which need not be a
    // three when some cards were not dealt.
    if (seated(m_setup.leader)) {
        m_turn = m_setup.leader;
        return;
    }
    int lowest = -1;
    for (int slot : order) {
        const int card = rules::lowestCard(m_hands[slot]);
        if (card >= 0 && (lowest < 0 || rules::cardPower(card) < rules::cardPower(lowest))) {
            lowest = card;
            m_turn = slot;
        }
    }
    m_mustHold = lowest;
}

bool Match::seated(int slot) const
{
    return m_hands.count(slot) > 0;
}

const std::vector<int>& Match::hand(int slot) const
{
    const auto it = m_hands.find(slot);
    return it == m_hands.end() ? kNoCards : it->second;
}

bool Match::hasPlayed(int slot) const
{
    const auto it = m_played.find(slot);
    return it != m_played.end() && it->second;
}

bool Match::frozen(int slot) const
{
    return m_over && seated(slot) && !hasPlayed(slot);
}

bool Match::active(int slot) const
{
    return seated(slot) && std::find(m_finished.begin(), m_finished.end(), slot) == m_finished.end();
}

// The search starts behind `from` and tries `from` itself last: with players 0, 1, 3 and `from` 1
// the order is 3, 0, 1. A slot not in the list starts the search at the first player.
template <class Ok>
int Match::firstAfter(int from, Ok ok) const
{
    const std::vector<int>& order = m_setup.players;
    const auto at = std::find(order.begin(), order.end(), from);
    const size_t start = at == order.end() ? 0 : size_t(at - order.begin()) + 1;
    for (size_t k = 0; k < order.size(); ++k) {
        const int slot = order[(start + k) % order.size()];
        if (ok(slot))
            return slot;
    }
    return -1;
}

Outcome Match::refuse(const char* text) const
{
    Outcome out;
    out.error = text;
    return out;
}

// Every refusal comes before the first change, so a refused play leaves the match as it was and
// the turn where it is.
Outcome Match::play(int slot, std::span<const int> cards)
{
    if (m_over)
        return refuse("Ván đã kết thúc.");
    if (slot != m_turn)
        return refuse("Chưa đến lượt của bạn.");
    std::vector<int>& hand = m_hands[slot];
    for (int card : cards)
        if (std::find(hand.begin(), hand.end(), card) == hand.end())
            return refuse("Bạn không có lá bài này.");
    const Combo combo = rules::classify(cards);
    if (!combo.valid())
        return refuse("Bộ bài không hợp lệ.");
    if (!rules::meetsFirstTurn(combo, m_mustHold))
        return refuse(m_mustHold == rules::kThreeOfSpades ? "Lượt đầu phải đánh quân 3 bích."
                                                          : "Lượt đầu phải đánh quân bài nhỏ nhất.");
    if (!rules::beats(combo, m_table))
        return refuse("Bài không đủ lớn để chặn.");

    Outcome out;
    out.accepted = true;
    out.played = combo;
    // Read while m_table is still the play being beaten; the new combo replaces it below.
    out.chop = std::string(rules::chopName(combo, m_table));
    for (int card : combo.cards)
        hand.erase(std::find(hand.begin(), hand.end(), card));
    m_played[slot] = true;
    m_mustHold = -1;
    m_table = combo;
    m_tableOwner = slot;
    // The finish has to be recorded before advance(), which counts the players still in to tell
    // whether the match is over.
    if (hand.empty()) {
        m_finished.push_back(slot);
        out.finished = true;
    }
    advance(slot);
    out.roundCleared = !m_table.valid() && !m_over;
    out.matchOver = m_over;
    return out;
}

Outcome Match::pass(int slot)
{
    if (m_over)
        return refuse("Ván đã kết thúc.");
    if (slot != m_turn)
        return refuse("Chưa đến lượt của bạn.");
    // As the leader can't pass, each round opens with a play and the table has an owner by the
    // time advance() looks for one. A pass puts nobody out, so it can't end the match.
    if (!m_table.valid())
        return refuse("Bạn đang đi đầu, không được bỏ lượt.");
    Outcome out;
    out.accepted = true;
    m_passed[slot] = true;
    advance(slot);
    out.roundCleared = !m_table.valid() && !m_over;
    return out;
}

// Passed players are skipped until the round is cleared. If 1 lays and 2, 3 and 0 pass, the search
// comes back to 1, the table is emptied and 1 leads. Had 1 gone out with that play, the search
// would find nobody, and 2 would lead as the next one still in.
void Match::advance(int actor)
{
    std::vector<int> left;
    for (int slot : m_setup.players)
        if (active(slot))
            left.push_back(slot);
    if (left.size() <= 1) {
        // The one player left takes the last place, which completes the finishing order.
        m_finished.insert(m_finished.end(), left.begin(), left.end());
        m_over = true;
        m_turn = -1;
        return;
    }
    const int next = firstAfter(actor, [this](int s) { return active(s) && !m_passed[s]; });
    if (next >= 0 && next != m_tableOwner) {
        m_turn = next;
        return;
    }
    // Nobody beat the last play: its owner leads again, or the next one still in.
    for (auto& [slot, passed] : m_passed)
        passed = false;
    m_table = Combo{};
    m_turn = active(m_tableOwner) ? m_tableOwner : firstAfter(m_tableOwner, [this](int s) { return active(s); });
}

std::vector<int> Match::botChoice(int slot) const
{
    const std::vector<int>& cards = hand(slot);
    if (m_over || slot != m_turn || cards.empty())
        return {};
    // On the opening play the required card is laid alone, since a play without it would be
    // refused.
    if (!m_table.valid())
        return {m_mustHold >= 0 ? m_mustHold : rules::lowestCard(cards)};
    if (const auto answer = rules::lowestBeating(cards, m_table))
        return answer->cards;
    return {};
}

// Losers are charged first, into a pot the winners are then paid from. With a bet of 100 and four
// players with enough chips, the last one frozen, third pays 100 and last 2 * 2 * 100 = 400. First
// takes 200 and second 100, and the 200 left over go to first: +400, +100, -100, -400.
std::vector<SlotResult> Match::results() const
{
    std::vector<SlotResult> out;
    if (!m_over || m_finished.size() != m_setup.players.size())
        return out;
    const size_t n = m_finished.size();
    const std::vector<int> weights = weightsFor(n);
    std::map<int, qint64> money;
    qint64 pot = 0;
    for (size_t place = 0; place < n; ++place) {
        const int slot = m_finished[place];
        if (weights[place] >= 0)
            continue;
        const auto held = m_setup.balances.find(slot);
        // A slot without a balance counts as holding nothing and so loses nothing.
        const qint64 can = held == m_setup.balances.end() ? 0 : std::max<qint64>(held->second, 0);
        // A frozen player (one who never laid a card) pays twice.
        const qint64 times = frozen(slot) ? 2 : 1;
        const qint64 loss = std::min<qint64>(qint64(-weights[place]) * times * m_setup.bet, can);
        money[slot] = -loss;
        pot += loss;
    }
    // Winners are paid in their order from what the losers paid; a loser short of chips leaves
    // the later winners less, and nothing is ever left over.
    for (size_t place = 0; place < n; ++place) {
        if (weights[place] < 0)
            continue;
        // If only 150 was collected, the first place's 200 is cut to 150 and second gets 0.
        const qint64 win = std::min<qint64>(qint64(weights[place]) * m_setup.bet, pot);
        money[m_finished[place]] = win;
        pot -= win;
    }
    // What a frozen player paid beyond the places' due goes to the first.
    money[m_finished.front()] += pot;
    for (int slot : m_setup.players) {
        const size_t place = size_t(std::find(m_finished.begin(), m_finished.end(), slot) - m_finished.begin());
        // The last place is graded 4 whatever the number of players: three players get 1, 2 and 4,
        // two get 1 and 4.
        const int grade = place == 0 ? 1 : place + 1 == n ? 4 : int(place) + 1;
        out.push_back({slot, grade, money[slot]});
    }
    return out;
}

} // namespace demo::tlmn
