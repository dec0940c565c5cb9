#include "games/cards/common/card_registry.h"

#include "engine/node.h"

#include <algorithm>
#include <vector>

namespace games::cards {

namespace {
constexpr std::size_t kFirstSweep = 64;
} // namespace

engine::Node* CardRegistry::make(engine::Node* parent, int id, CardSide side, const CardDeck& deck)
{
    engine::Node* card = makeCardNode(parent, id, side, deck);
    adopt(card);
    return card;
}

void CardRegistry::adopt(engine::Node* card)
{
    if (!card || owns(card))
        return;
    if (m_cards.size() >= m_sweepAt)
        prune();
    // Replaces an entry of a card gone before whose address the new one took.
    m_cards.insert_or_assign(card, engine::Weak<engine::Node>(card));
}

void CardRegistry::destroy(engine::Node* card)
{
    if (!card)
        return;
    m_cards.erase(card);
    // Hidden now: the node itself goes at the end of the frame.
    card->setActive(false);
    card->destroy();
}

void CardRegistry::clear()
{
    // Moved out first: a card's teardown may reach back into this registry.
    std::unordered_map<const engine::Node*, engine::Weak<engine::Node>> cards;
    cards.swap(m_cards);
    m_sweepAt = 0;
    for (const auto& [key, w] : cards)
        if (engine::Node* card = w.get(); card && !card->isDestroying()) {
            card->setActive(false);
            card->destroy();
        }
}

int CardRegistry::count() const
{
    return int(std::count_if(m_cards.begin(), m_cards.end(),
                             [](const auto& entry) { return entry.second && !entry.second->isDestroying(); }));
}

bool CardRegistry::owns(const engine::Node* card) const
{
    if (!card)
        return false;
    const auto it = m_cards.find(card);
    return it != m_cards.end() && it->second.get() == card;
}

void CardRegistry::prune()
{
    std::erase_if(m_cards, [](const auto& entry) { return !entry.second || entry.second->isDestroying(); });
    m_sweepAt = std::max(kFirstSweep, 2 * m_cards.size());
}

} // namespace games::cards
