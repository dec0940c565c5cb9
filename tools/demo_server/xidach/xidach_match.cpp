/*
 * Holds the rules state of one match and moves it from betting through the players' turn and the
 * dealer's turn to over, never backwards. Bets decide who is dealt in, and hits and stays mark
 * hands as done. Once all bettors are done the phase moves on by itself, so callers must read
 * phase() again after each action. Settling reads the finished state and changes nothing.
 */
#include "tools/demo_server/xidach/xidach_match.h"

#include "tools/demo_server/table/shuffled_deck.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace demo::xidach {

namespace {
// Lets hand() return a reference for a slot without cards; it must outlive every call.
const std::vector<int> kNoCards;

// Sorting comes before unique, which removes only neighbouring duplicates. Players {4, 7, 1, 4}
// become {1, 4}. A dealer who is not among the remaining players becomes -1, and then bet()
// refuses everyone and deal() ends the match.
MatchSetup cleaned(MatchSetup setup)
{
    std::vector<int>& order = setup.players;
    order.erase(std::remove_if(order.begin(), order.end(), [](int s) { return s < 0 || s > 5; }), order.end());
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    if (std::find(order.begin(), order.end(), setup.dealer) == order.end())
        setup.dealer = -1;
    return setup;
}
} // namespace

Match::Match(MatchSetup setup, std::mt19937& random)
    : m_setup(cleaned(std::move(setup))), m_deck(shuffledDeck(rules::kDeckSize, random))
{
}

Match::Match(MatchSetup setup, std::vector<int> deck) : m_setup(cleaned(std::move(setup))), m_deck(std::move(deck))
{
}

bool Match::seated(int slot) const
{
    return std::find(m_setup.players.begin(), m_setup.players.end(), slot) != m_setup.players.end();
}

std::vector<int> Match::punters() const
{
    std::vector<int> out;
    for (int slot : m_setup.players)
        if (slot != m_setup.dealer)
            out.push_back(slot);
    return out;
}

// The map is ordered by slot, so the result is in ascending slot order; dealing and settling both
// follow it.
std::vector<int> Match::bettors() const
{
    std::vector<int> out;
    for (const auto& [slot, steps] : m_steps)
        if (steps > 0)
            out.push_back(slot);
    return out;
}

qint64 Match::betOf(int slot) const
{
    const auto it = m_steps.find(slot);
    return it == m_steps.end() ? 0 : it->second * m_setup.bet;
}

// With a bet of 1000, a balance of 7500 and 50 steps allowed, the answer is 7. The test for a bet
// of zero or less must come before the division. A missing or negative balance counts as 0.
int Match::maxStepsOf(int slot) const
{
    if (m_setup.bet <= 0 || !seated(slot) || slot == m_setup.dealer)
        return 0;
    const auto it = m_setup.balances.find(slot);
    const qint64 balance = it == m_setup.balances.end() ? 0 : std::max<qint64>(0, it->second);
    return int(std::min<qint64>({qint64(std::max(0, m_setup.maxSteps)), balance / m_setup.bet,
                                 qint64(std::numeric_limits<qint16>::max())}));
}

Outcome Match::refuse(const char* text) const
{
    Outcome out;
    out.error = text;
    return out;
}

// The checks run from the table's state to the player's own request, and the first that fails
// gives the text shown. A refusal changes nothing, so the player may try again.
Outcome Match::bet(int slot, int steps)
{
    if (m_phase != Phase::Betting)
        return refuse("Đã hết thời gian đặt cược.");
    if (m_setup.dealer < 0)
        return refuse("Bàn chưa có nhà cái.");
    if (!seated(slot))
        return refuse("Bạn chưa ngồi vào bàn.");
    if (slot == m_setup.dealer)
        return refuse("Nhà cái không đặt cược.");
    if (m_steps.count(slot))
        return refuse("Bạn đã đặt cược rồi.");
    // A player who can't afford one step has a maximum of 0, so every request fails here.
    if (steps < 1 || steps > maxStepsOf(slot))
        return refuse("Mức cược không hợp lệ.");
    m_steps[slot] = steps;
    Outcome out;
    out.accepted = true;
    return out;
}

// Gives -1 once the deck is used up; callers test for it before adding the card to a hand.
int Match::draw()
{
    return m_next < m_deck.size() ? m_deck[m_next++] : -1;
}

void Match::deal()
{
    if (m_phase != Phase::Betting)
        return;
    const std::vector<int> players = bettors();
    if (players.empty() || m_setup.dealer < 0) {
        m_phase = Phase::Over;
        return;
    }
    // Cards go round the table with the dealer last. With bettors 1 and 4 and dealer 0, the deck
    // is dealt to 1, 4, 0, 1, 4, 0, so slot 1 holds the first and fourth cards.
    std::vector<int> order = players;
    order.push_back(m_setup.dealer);
    for (int round = 0; round < rules::kFirstCards; ++round)
        for (int slot : order)
            if (const int card = draw(); card >= 0)
                m_hands[slot].push_back(card);
    // Runs after both rounds so that whole hands are judged. The dealer is included, and
    // closePlayers later relies on that mark.
    for (int slot : order)
        markDoneIfFinished(slot);
    m_phase = Phase::Players;
    // When every bettor was dealt a finished hand, nobody could act to end the players' turn, so
    // it is closed here.
    if (std::all_of(players.begin(), players.end(), [&](int s) { return done(s); }))
        closePlayers();
}

const std::vector<int>& Match::hand(int slot) const
{
    const auto it = m_hands.find(slot);
    return it == m_hands.end() ? kNoCards : it->second;
}

bool Match::done(int slot) const
{
    const auto it = m_done.find(slot);
    return it != m_done.end() && it->second;
}

// Only sets the mark and never clears it. Any other standing leaves the hand open for a further
// hit or a stay.
void Match::markDoneIfFinished(int slot)
{
    const rules::Hand h = handOf(slot);
    if (h.standing == rules::Standing::Bust || h.standing == rules::Standing::FiveCard ||
        h.standing == rules::Standing::XiBang || h.standing == rules::Standing::XiLat)
        m_done[slot] = true;
}

// A seated player who did not bet has no entry in m_hands and so has no turn in either phase.
Match::Turn Match::turnOf(int slot) const
{
    if (m_phase == Phase::Dealer && slot == m_setup.dealer)
        return Turn::Dealer;
    if (m_phase == Phase::Players && slot != m_setup.dealer && m_hands.count(slot))
        return Turn::Players;
    return Turn::None;
}

std::optional<Outcome> Match::refusedAct(int slot, Turn turn) const
{
    if (turn == Turn::None)
        return refuse("Chưa đến lượt của bạn.");
    if (done(slot))
        return refuse("Bạn đã dừng bài.");
    return std::nullopt;
}

void Match::closePlayersOnceAllStopped()
{
    const std::vector<int> players = bettors();
    if (std::all_of(players.begin(), players.end(), [&](int s) { return done(s); }))
        closePlayers();
}

Outcome Match::hit(int slot)
{
    // The turn is taken before the card is drawn, because the calls at the end may move the phase
    // on.
    const Turn turn = turnOf(slot);
    if (const std::optional<Outcome> refused = refusedAct(slot, turn))
        return *refused;
    const int card = draw();
    // An empty deck refuses the hit without marking the hand done, so the slot can still stay.
    if (card < 0)
        return refuse("Hết bài.");
    m_hands[slot].push_back(card);
    markDoneIfFinished(slot);
    Outcome out;
    out.accepted = true;
    out.card = card;
    out.done = done(slot);
    if (turn == Turn::Players)
        closePlayersOnceAllStopped();
    else if (out.done)
        closeDealer();
    return out;
}

Outcome Match::stay(int slot)
{
    const Turn turn = turnOf(slot);
    if (const std::optional<Outcome> refused = refusedAct(slot, turn))
        return *refused;
    m_done[slot] = true;
    Outcome out;
    out.accepted = true;
    out.done = true;
    if (turn == Turn::Dealer)
        closeDealer();
    else
        closePlayersOnceAllStopped();
    return out;
}

// Reached from the deal, from the last bettor to stop and from the room's clock. The phase test
// turns any later call into a no-op.
void Match::closePlayers()
{
    if (m_phase != Phase::Players)
        return;
    for (int slot : bettors())
        m_done[slot] = true;
    // A dealer whose dealt hand is already finished has nothing to decide, so the match goes
    // straight to Over.
    m_phase = done(m_setup.dealer) ? Phase::Over : Phase::Dealer;
}

void Match::closeDealer()
{
    if (m_phase == Phase::Dealer) {
        m_done[m_setup.dealer] = true;
        m_phase = Phase::Over;
    }
}

bool Match::botHits(int slot) const
{
    return !done(slot) && rules::botHits(handOf(slot));
}

// A bot bets 1 to 5 steps, fewer when its limit is lower. The early return is needed because the
// distribution requires its lower bound not to exceed its upper one.
int Match::botSteps(int slot, std::mt19937& random) const
{
    const int most = std::min(maxStepsOf(slot), 5);
    if (most < 1)
        return 0;
    return std::uniform_int_distribution<int>(1, most)(random);
}

// Before the match is over, or without a dealer, the results stay empty. Otherwise two passes are
// made. Say the dealer holds 1000, one bettor owes 500 and has it, and another is due 2000. The
// pot grows to 1500, the winner gets 1500 and the dealer's money is -1000, which sums to zero.
Settlement Match::settle() const
{
    Settlement out;
    out.dealer = m_setup.dealer;
    if (m_phase != Phase::Over || m_setup.dealer < 0)
        return out;
    const auto balanceOf = [&](int slot) {
        const auto it = m_setup.balances.find(slot);
        return it == m_setup.balances.end() ? qint64(0) : std::max<qint64>(0, it->second);
    };
    const rules::Hand dealerHand = handOf(m_setup.dealer);
    std::vector<SlotResult> results;
    qint64 pot = balanceOf(m_setup.dealer);
    // Losers first: what they pay is what the dealer may pay on.
    for (int slot : bettors()) {
        SlotResult r;
        r.slot = slot;
        r.outcome = rules::settle(handOf(slot), dealerHand);
        const qint64 due = rules::payout(handOf(slot), dealerHand, betOf(slot));
        if (due < 0) {
            // A loser pays at most the balance recorded at the start: a debt of 600 against 400
            // chips gives -400.
            r.money = -std::min(-due, balanceOf(slot));
            pot -= r.money;
        } else {
            r.money = due;
        }
        results.push_back(r);
    }
    qint64 dealerMoney = 0;
    for (SlotResult& r : results) {
        if (r.money > 0) {
            // Winners are paid in slot order, so when the pot runs short the later ones get less
            // or nothing, while their outcome remains a win.
            r.money = std::min(r.money, pot);
            pot -= r.money;
        }
        dealerMoney -= r.money;
    }
    SlotResult d;
    d.slot = m_setup.dealer;
    d.money = dealerMoney;
    d.outcome = dealerMoney > 0 ? rules::Outcome::Win : dealerMoney < 0 ? rules::Outcome::Loss : rules::Outcome::Draw;
    results.push_back(d);
    out.results = std::move(results);
    return out;
}

} // namespace demo::xidach
