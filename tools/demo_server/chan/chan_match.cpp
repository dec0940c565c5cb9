/*
 * Deals a shuffled deck and plays it out one step() at a time, returning each action as a Play for
 * the caller to show. Hands, discards and pairs are parallel vectors indexed by position in the
 * turn order, while a Play and the public lookups use slot numbers. The caller runs open() once
 * before the steps, and m_lastLaidBy links one turn to the next by naming whose top discard may be
 * eaten.
 */
#include "tools/demo_server/chan/chan_match.h"

#include <algorithm>

namespace demo::chan {

// Four players take 76 of the 100 cards and leave a stock of 24, of which open() then lays 4.
Match::Match(std::vector<int> order, std::mt19937& random) : m_slots(std::move(order))
{
    for (int face = 0; face < kFaces; ++face)
        for (int copy = 0; copy < kCopies; ++copy)
            m_stock.push_back(face);
    std::shuffle(m_stock.begin(), m_stock.end(), random);
    m_hands.resize(m_slots.size());
    m_discards.resize(m_slots.size());
    m_pairs.resize(m_slots.size());
    for (std::vector<int>& hand : m_hands)
        for (int k = 0; k < kHand && !m_stock.empty(); ++k) {
            hand.push_back(m_stock.back());
            m_stock.pop_back();
        }
    // A lone player has nobody to eat from, so the match is over at once and step() returns
    // nothing.
    if (m_slots.size() < 2)
        m_over = true;
}

int Match::indexOf(int slot) const
{
    const auto it = std::find(m_slots.begin(), m_slots.end(), slot);
    return it == m_slots.end() ? -1 : int(it - m_slots.begin());
}

std::vector<int> Match::discards(int slot) const
{
    const int i = indexOf(slot);
    return i < 0 ? std::vector<int>{} : m_discards[std::size_t(i)];
}

std::vector<int> Match::pairs(int slot) const
{
    const int i = indexOf(slot);
    return i < 0 ? std::vector<int>{} : m_pairs[std::size_t(i)];
}

// Takes an index, not a slot, and needs a stock that is not empty: both callers check that first.
// The card goes straight to the discards, so drawing does not enlarge the hand.
Play Match::draw(int i)
{
    Play play;
    play.kind = Play::Kind::Draw;
    play.slot = m_slots[std::size_t(i)];
    play.card = m_stock.back();
    m_stock.pop_back();
    m_discards[std::size_t(i)].push_back(play.card);
    m_lastLaidBy = i;
    return play;
}

std::vector<Play> Match::open()
{
    std::vector<Play> plays;
    for (std::size_t i = 0; i < m_slots.size() && !m_stock.empty(); ++i)
        plays.push_back(draw(int(i)));
    // The first player may not eat the last opening card.
    m_lastLaidBy = -1;
    return plays;
}

std::optional<Play> Match::step()
{
    if (m_over)
        return std::nullopt;
    const int i = int(m_turn);
    std::vector<int>& hand = m_hands[std::size_t(i)];
    if (m_lastLaidBy >= 0 && m_lastLaidBy != i && !m_discards[std::size_t(m_lastLaidBy)].empty()) {
        std::vector<int>& open = m_discards[std::size_t(m_lastLaidBy)];
        const auto twin = std::find(hand.begin(), hand.end(), open.back());
        if (twin != hand.end()) {
            Play play;
            play.kind = Play::Kind::Eat;
            play.slot = m_slots[std::size_t(i)];
            play.from = m_slots[std::size_t(m_lastLaidBy)];
            // The cards are copied into the play before the discard and the twin are removed,
            // because the removals end the reference and the iterator they are read through.
            play.card = open.back();
            play.twin = *twin;
            open.pop_back();
            hand.erase(twin);
            m_pairs[std::size_t(i)].push_back(play.card);
            m_pairs[std::size_t(i)].push_back(play.twin);
            // Each pair is stored as two entries, so 8 cards make the 4 pairs that win. The test
            // for an empty hand also protects hand.back() below.
            if (int(m_pairs[std::size_t(i)].size()) / 2 >= kWinPairs || hand.empty()) {
                m_over = true;
                m_winner = play.slot;
                return play;
            }
            // A card of the eater's own goes open, for the next player to eat.
            play.laid = hand.back();
            hand.pop_back();
            m_discards[std::size_t(i)].push_back(play.laid);
            m_lastLaidBy = i;
            m_turn = (m_turn + 1) % m_slots.size();
            return play;
        }
    }
    // The stock is looked at only after eating has failed, so a player can still eat once it has
    // run out.
    if (m_stock.empty()) {
        m_over = true;
        return std::nullopt;
    }
    const Play play = draw(i);
    m_turn = (m_turn + 1) % m_slots.size();
    return play;
}

} // namespace demo::chan
