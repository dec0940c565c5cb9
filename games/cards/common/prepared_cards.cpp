/*
 * Snapshots a hand card's place and look, and keeps the ordered list a swap works from, so that
 * its front and back entries are the two cards to trade.
 */
#include "games/cards/common/prepared_cards.h"

#include "games/cards/common/card_node.h"

#include <algorithm>

namespace games::cards {

PreparedCard PreparedCard::of(engine::Node* card, bool raised)
{
    PreparedCard p;
    if (!card)
        return p;
    p.card = card;
    p.parent = card->parent();
    p.siblingIndex = card->siblingIndex();
    p.position = card->position();
    p.border = cardBorder(card);
    p.name = cardPicture(card);
    p.raised = raised;
    return p;
}

void PreparedCards::add(int order, const PreparedCard& card)
{
    if (order == 0)
        m_cards.clear();
    else if (m_cards.empty())
        return; // a card entered with no card pressed takes part in nothing
    m_cards.push_back(card);
}

void PreparedCards::remove(const engine::Node* card)
{
    // Past this check begin() + 1 is a real entry, so entry 0 can't be dropped.
    if (m_cards.size() < 2)
        return;
    if (!card) {
        m_cards.erase(m_cards.begin() + 1);
        return;
    }
    // With cards A and B entered in that order, leaving B makes A the target again.
    const auto it = std::find_if(m_cards.begin() + 1, m_cards.end(), [card](const auto& p) { return p.card.get() == card; });
    if (it != m_cards.end())
        m_cards.erase(it);
}

const PreparedCard* PreparedCards::dragged() const
{
    return m_cards.empty() ? nullptr : &m_cards.front();
}

const PreparedCard* PreparedCards::target() const
{
    return m_cards.size() < 2 ? nullptr : &m_cards.back();
}

} // namespace games::cards
