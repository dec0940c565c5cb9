/*
 * Runs one match of Phỏm as a state machine over the seats, with no clock or network of its own. A
 * turn goes from Take to Discard, or on a player's last turn from Take through Lay and perhaps
 * Send to Discard; a discard passes the turn on, and the match ends when all have made their
 * discards or someone completes a U. Each action first checks turn and phase, then changes the
 * seats and reports the card moves in an Outcome, while a refusal changes nothing. results()
 * settles the money once the match is over.
 */
#include "tools/demo_server/phom/phom_match.h"

#include "tools/demo_server/table/shuffled_deck.h"

#include <algorithm>

namespace demo::phom {

namespace rules = games::cards::phom::rules;

namespace {
bool holds(std::span<const int> cards, int card)
{
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

void dropCard(std::vector<int>& cards, int card)
{
    std::erase(cards, card);
}

std::vector<int> joined(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// The accessors return references, so a slot without a seat needs an empty list that outlives the
// call.
const std::vector<int> kNoCards;
const std::vector<std::vector<int>> kNoMelds;
} // namespace

Match::Match(MatchSetup setup, std::mt19937& random) : m_setup(std::move(setup))
{
    const std::vector<int> deck = shuffledDeck(rules::kDeckSize, random);
    std::map<int, std::vector<int>> hands;
    size_t next = 0;
    for (size_t p = 0; p < m_setup.players.size(); ++p) {
        // Only the first player listed gets the larger first hand. Hands are cut from the front of
        // the shuffled deck one after another, and what remains after next becomes the drawing
        // pile.
        const int n = p == 0 ? rules::kFirstHandSize : rules::kHandSize;
        hands[m_setup.players[p]] = std::vector<int>(deck.begin() + long(next), deck.begin() + long(next) + n);
        next += size_t(n);
    }
    seat(hands, std::vector<int>(deck.begin() + long(next), deck.end()));
}

Match::Match(MatchSetup setup, const std::map<int, std::vector<int>>& hands, std::vector<int> deck)
    : m_setup(std::move(setup))
{
    seat(hands, std::move(deck));
}

void Match::seat(const std::map<int, std::vector<int>>& hands, std::vector<int> deck)
{
    m_deck = std::move(deck);
    // Only the slots in the setup get seats: a listed slot with no hand given starts empty, and
    // hands for other slots are ignored. With no players the match is over at once, so turnIs()
    // refuses every action.
    for (const int slot : m_setup.players) {
        Seat seat;
        if (const auto it = hands.find(slot); it != hands.end())
            seat.hand = it->second;
        m_seats[slot] = std::move(seat);
    }
    m_over = m_setup.players.empty();
}

Match::Seat* Match::seatOf(int slot)
{
    const auto it = m_seats.find(slot);
    return it == m_seats.end() ? nullptr : &it->second;
}

const Match::Seat* Match::seatOf(int slot) const
{
    const auto it = m_seats.find(slot);
    return it == m_seats.end() ? nullptr : &it->second;
}

const std::vector<int>& Match::hand(int slot) const
{
    const Seat* seat = seatOf(slot);
    return seat ? seat->hand : kNoCards;
}

const std::vector<int>& Match::eaten(int slot) const
{
    const Seat* seat = seatOf(slot);
    return seat ? seat->eaten : kNoCards;
}

const std::vector<int>& Match::discards(int slot) const
{
    const Seat* seat = seatOf(slot);
    return seat ? seat->discards : kNoCards;
}

const std::vector<std::vector<int>>& Match::melds(int slot) const
{
    const Seat* seat = seatOf(slot);
    return seat ? seat->melds : kNoMelds;
}

Outcome Match::refuse(const char* text) const
{
    Outcome out;
    out.error = text;
    return out;
}

bool Match::turnIs(int slot, Phase phase) const
{
    return !m_over && turn() == slot && m_phase == phase;
}

int Match::previousSlot() const
{
    const size_t n = m_setup.players.size();
    // Adding n before subtracting keeps the unsigned index from wrapping: with 4 players and turn
    // 0 it gives (0 + 4 - 1) % 4 = 3.
    return m_setup.players[(m_turn + n - 1) % n];
}

int Match::eatable() const
{
    // There is a card to eat only while the player on turn has yet to take one; -1 stands for
    // none.
    return m_over || m_phase != Phase::Take ? -1 : m_lastDiscard;
}

bool Match::canEat() const
{
    const int card = eatable();
    const Seat* mine = seatOf(turn());
    return card >= 0 && mine && rules::canEat(mine->hand, mine->eaten, card);
}

std::vector<int> Match::sendable(int slot) const
{
    std::vector<int> out;
    const Seat* mine = seatOf(slot);
    // The last card in hand has to be kept for the discard, so a hand of one has nothing to send.
    if (!mine || mine->hand.size() <= 1)
        return out;
    for (const int card : mine->hand)
        for (const auto& [other, seat] : m_seats) {
            if (other == slot)
                continue;
            const bool fits = std::any_of(seat.melds.begin(), seat.melds.end(), [card](const std::vector<int>& meld) {
                return rules::extends(meld, std::vector<int>{card});
            });
            if (fits) {
                out.push_back(card);
                // A card is listed once, even when it fits the melds of several players.
                break;
            }
        }
    return out;
}

Outcome Match::draw(int slot)
{
    if (!turnIs(slot, Phase::Take))
        return refuse("Chưa đến lượt bốc bài.");
    if (m_deck.empty())
        return refuse("Hết bài để bốc.");
    Seat& seat = *seatOf(slot);
    // The front of the deck is its top, so a deck passed in by the caller is drawn in the order
    // given.
    const int card = m_deck.front();
    m_deck.erase(m_deck.begin());
    // The discard not eaten stays on its pile for good.
    m_lastDiscard = -1;
    seat.hand.push_back(card);
    Outcome out;
    out.accepted = true;
    // The target index is the card's place at the end of the hand, which is why the move is
    // recorded after the push.
    out.moves.push_back({{card}, kDeckSlot, kDeckLine, slot, kHandLine, int(seat.hand.size()) - 1});
    afterTake(slot, out);
    return out;
}

Outcome Match::eat(int slot)
{
    if (!turnIs(slot, Phase::Take))
        return refuse("Chưa đến lượt ăn bài.");
    if (!canEat())
        return refuse("Không ăn được quân này.");
    // Card and giver are read before anything changes, since clearing m_lastDiscard makes
    // eatable() return -1. The eaten card is the last on the previous player's pile, so pop_back
    // removes exactly that one.
    const int card = eatable();
    const int from = previousSlot();
    Seat& previous = *seatOf(from);
    previous.discards.pop_back();
    m_lastDiscard = -1;
    Seat& seat = *seatOf(slot);
    // Eaten cards are kept apart from the hand, because the rules for discarding and laying must
    // know which ones are bound to a meld.
    seat.eaten.push_back(card);
    Outcome out;
    out.accepted = true;
    out.moves.push_back({{card}, from, kDiscardLine, slot, kMeldLine, 0});
    afterTake(slot, out);
    return out;
}

void Match::afterTake(int slot, Outcome& out)
{
    Seat& seat = *seatOf(slot);
    // A U is tested after every take, drawn or eaten, and ends the match on the spot: the melds
    // are laid without a Lay phase and m_uSlot marks the winner for results().
    if (rules::isU(seat.hand, seat.eaten)) {
        const auto layout = rules::fullestLayout(joined(seat.hand, seat.eaten), seat.eaten);
        for (const std::vector<int>& meld : layout->melds)
            layMeld(slot, meld, out);
        m_uSlot = slot;
        m_over = true;
        m_phase = Phase::Over;
        out.u = true;
        out.matchOver = true;
        return;
    }
    // The player about to make the last discard has to lay first. With a limit of 4, someone who
    // has discarded 3 times goes to Lay, and anyone earlier goes straight to Discard.
    m_phase = seat.discarded == rules::kDiscardsPerPlayer - 1 ? Phase::Lay : Phase::Discard;
}

Outcome Match::discard(int slot, int card)
{
    if (!turnIs(slot, Phase::Discard))
        return refuse("Chưa đến lượt đánh bài.");
    Seat& seat = *seatOf(slot);
    if (!holds(seat.hand, card))
        return refuse("Bạn không có quân bài này.");
    if (!rules::canDiscard(seat.hand, seat.eaten, card))
        return refuse("Không được đánh quân bài đã dùng để ăn.");
    dropCard(seat.hand, card);
    seat.discards.push_back(card);
    // Counted apart from the pile, which shrinks when the next player eats from it; the pile's
    // size would make the turns run too long.
    ++seat.discarded;
    Outcome out;
    out.accepted = true;
    out.moves.push_back({{card}, slot, kHandLine, slot, kDiscardLine, 0});
    const bool allDone = std::all_of(m_seats.begin(), m_seats.end(), [](const auto& entry) {
        return entry.second.discarded >= rules::kDiscardsPerPlayer;
    });
    if (allDone) {
        m_over = true;
        m_phase = Phase::Over;
        out.matchOver = true;
        return out;
    }
    // The turn passes only when the match goes on. The card becomes eatable by the next player,
    // until that player draws or eats.
    m_turn = (m_turn + 1) % m_setup.players.size();
    m_phase = Phase::Take;
    m_lastDiscard = card;
    return out;
}

void Match::layMeld(int slot, const std::vector<int>& meld, Outcome& out)
{
    Seat& seat = *seatOf(slot);
    for (const int c : meld) {
        // A meld may mix hand and eaten cards, so each card is dropped from both lists; dropping
        // one that is not there does nothing.
        dropCard(seat.hand, c);
        dropCard(seat.eaten, c);
    }
    std::vector<int> sorted = meld;
    // Sorts by card number modulo 13, then by the number itself: 14, 0, 1 has remainders 1, 0, 1
    // and becomes 0, 1, 14. The reported move keeps the order in which the meld came.
    std::sort(sorted.begin(), sorted.end(), [](int a, int b) { return a % 13 != b % 13 ? a % 13 < b % 13 : a < b; });
    seat.melds.push_back(sorted);
    out.moves.push_back({meld, slot, kHandLine, slot, kMeldLine, 0});
}

void Match::afterLay(int slot)
{
    seatOf(slot)->laid = true;
    // Send is skipped when no single card fits another player's meld, so the player is not left
    // waiting in a phase with nothing to do.
    m_phase = sendable(slot).empty() ? Phase::Discard : Phase::Send;
}

Outcome Match::layAll(int slot)
{
    // During Send the same command means the player is done sending, and only the phase changes.
    if (turnIs(slot, Phase::Send)) {
        m_phase = Phase::Discard;
        Outcome out;
        out.accepted = true;
        return out;
    }
    if (!turnIs(slot, Phase::Lay))
        return refuse("Chưa đến lượt hạ bài.");
    Seat& seat = *seatOf(slot);
    const auto layout = rules::bestLayout(joined(seat.hand, seat.eaten), seat.eaten);
    Outcome out;
    out.accepted = true;
    // Having no layout is not an error: the player lays nothing and still moves on to the discard.
    if (layout)
        for (const std::vector<int>& meld : layout->melds)
            layMeld(slot, meld, out);
    afterLay(slot);
    return out;
}

Outcome Match::lay(int slot, std::span<const int> cards)
{
    if (!turnIs(slot, Phase::Lay))
        return refuse("Chưa đến lượt hạ bài.");
    Seat& seat = *seatOf(slot);
    const std::vector<int> mine = joined(seat.hand, seat.eaten);
    const std::vector<int> meld(cards.begin(), cards.end());
    if (!rules::isMeld(meld) || !std::all_of(meld.begin(), meld.end(), [&](int c) { return holds(mine, c); }))
        return refuse("Các quân đã chọn không thành phỏm.");
    // Tries the meld on copies first, so that a refusal leaves the seat untouched.
    std::vector<int> leftHand;
    std::vector<int> leftEaten;
    for (const int c : seat.hand)
        if (!holds(meld, c))
            leftHand.push_back(c);
    for (const int c : seat.eaten)
        if (!holds(meld, c))
            leftEaten.push_back(c);
    const auto eatenIn = std::count_if(meld.begin(), meld.end(), [&](int c) { return holds(seat.eaten, c); });
    // Three things refuse a proper meld: more than one eaten card in it, no hand card left to
    // discard, or a remainder in which the other eaten cards no longer find a layout. Laying all 3
    // cards of a 3-card hand fails on the second.
    if (eatenIn > 1 || leftHand.empty() || !rules::bestLayout(joined(leftHand, leftEaten), leftEaten))
        return refuse("Phỏm này làm mất quân đã ăn.");
    Outcome out;
    out.accepted = true;
    // The phase stays at Lay, so further melds can follow one by one; layAll() is what ends the
    // laying.
    layMeld(slot, meld, out);
    return out;
}

Outcome Match::send(int slot, std::span<const int> cards)
{
    if (!turnIs(slot, Phase::Send))
        return refuse("Chưa đến lúc gửi bài.");
    Seat& seat = *seatOf(slot);
    const std::vector<int> sent(cards.begin(), cards.end());
    if (sent.empty() || !std::all_of(sent.begin(), sent.end(), [&](int c) { return holds(seat.hand, c); }))
        return refuse("Bạn không có quân bài này.");
    // At least one card stays for the discard: from a hand of 3, at most 2 can be sent.
    if (sent.size() >= seat.hand.size())
        return refuse("Phải giữ lại một quân để đánh.");
    // The sender does not choose the target. The cards go together to the first meld they extend,
    // going through the other players in seating order, and are never split between melds.
    for (const int other : m_setup.players) {
        if (other == slot)
            continue;
        for (std::vector<int>& meld : seatOf(other)->melds) {
            if (!rules::extends(meld, sent))
                continue;
            for (const int c : sent)
                dropCard(seat.hand, c);
            meld.insert(meld.end(), sent.begin(), sent.end());
            Outcome out;
            out.accepted = true;
            out.moves.push_back({sent, slot, kHandLine, other, kMeldLine, 0});
            // While another card still fits somewhere the phase stays at Send; otherwise the
            // player goes on to discard without having to say so.
            if (sendable(slot).empty())
                m_phase = Phase::Discard;
            return out;
        }
    }
    return refuse("Không gửi được vào phỏm nào.");
}

Choice Match::simpleChoice(int slot) const
{
    const Seat* seat = seatOf(slot);
    if (!seat || turn() != slot)
        return {Choice::Done, {}};
    switch (m_phase) {
    case Phase::Take:
        return canEat() ? Choice{Choice::Eat, {}} : Choice{Choice::Draw, {}};
    case Phase::Discard:
        return {Choice::Discard, {rules::simpleDiscard(seat->hand, seat->eaten)}};
    case Phase::Lay:
        return {Choice::LayAll, {}};
    case Phase::Send: {
        const std::vector<int> cards = sendable(slot);
        // One card at a time: sending may change what fits, so the next choice is made from the
        // new state.
        return cards.empty() ? Choice{Choice::Done, {}} : Choice{Choice::Send, {cards.front()}};
    }
    case Phase::Over:
        break;
    }
    return {Choice::Done, {}};
}

Outcome Match::playSimple()
{
    const int slot = turn();
    const Choice choice = simpleChoice(slot);
    switch (choice.kind) {
    case Choice::Draw:
        return draw(slot);
    case Choice::Eat:
        return eat(slot);
    case Choice::Discard:
        // Without a card -1 is passed, which no hand should hold, and discard() refuses it.
        return discard(slot, choice.cards.empty() ? -1 : choice.cards.front());
    case Choice::LayAll:
    case Choice::Done:
        // Done goes to layAll() because that is how a player leaves Send; in any other phase but
        // Lay it is refused and changes nothing.
        return layAll(slot);
    case Choice::Send:
        return send(slot, choice.cards);
    }
    return refuse("?");
}

std::vector<SlotResult> Match::results() const
{
    std::vector<SlotResult> out;
    if (!m_over)
        return out;
    const auto balance = [this](int slot) {
        const auto it = m_setup.balances.find(slot);
        // An unknown or negative balance counts as 0, so such a player pays nothing and never
        // gains by losing.
        return it == m_setup.balances.end() ? qint64(0) : std::max<qint64>(0, it->second);
    };
    std::vector<int> left;
    std::vector<bool> laid;
    for (const int slot : m_setup.players) {
        const Seat& seat = *seatOf(slot);
        left.push_back(rules::handPoints(seat.hand));
        // Whether a player has laid a meld is handed to the placing rules beside the points left
        // in hand.
        laid.push_back(!seat.melds.empty());
    }
    std::vector<int> placing;
    if (m_uSlot >= 0) {
        for (const int slot : m_setup.players)
            placing.push_back(slot == m_uSlot ? int(rules::U) : int(rules::Last));
    } else {
        placing = rules::placings(left, laid);
    }
    // This is an index into the players, not a slot. If it stays -1, no money moves.
    int winner = -1;
    for (size_t i = 0; i < placing.size(); ++i)
        if (placing[i] == rules::First || placing[i] == rules::U)
            winner = int(i);
    qint64 won = 0;
    for (size_t i = 0; i < m_setup.players.size(); ++i) {
        const int slot = m_setup.players[i];
        SlotResult r{slot, placing[i], 0, left[i]};
        if (winner >= 0 && int(i) != winner) {
            const int bets = m_uSlot >= 0 ? rules::kUBets : rules::betsOwed(placing[i]);
            // Nobody pays more than they have: a bet of 1000 times 3 bets against a balance of
            // 2000 costs 2000. The winner receives the sum actually paid, so with another loser
            // paying 1000 the results are -2000, -1000 and +3000, and they add up to zero.
            r.money = -std::min(balance(slot), m_setup.bet * bets);
            won -= r.money;
        }
        out.push_back(r);
    }
    if (winner >= 0)
        out[size_t(winner)].money = won;
    return out;
}

} // namespace demo::phom
