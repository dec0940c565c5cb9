#include "games/cards/common/card_registry.h"

#include "engine/node.h"

#include <algorithm>

namespace games::cards {

engine::Node* CardRegistry::make(engine::Node* parent, int id, CardSide side)
{
    engine::Node* card = makeCardNode(parent, id, side);
    adopt(card);
    return card;
}

void CardRegistry::adopt(engine::Node* card)
{
    if (!card || owns(card))
        return;
    prune();
    m_cards.emplace_back(card);
}

void CardRegistry::destroy(engine::Node* card)
{
    if (!card)
        return;
    std::erase_if(m_cards, [card](const auto& w) { return w.get() == card; });
    // Hidden now: the node itself goes at the end of the frame.
    card->setActive(false);
    card->destroy();
}

void CardRegistry::clear()
{
    // Moved out first: a card's teardown may reach back into this registry.
    std::vector<engine::Weak<engine::Node>> cards;
    cards.swap(m_cards);
    for (const auto& w : cards)
        if (engine::Node* card = w.get(); card && !card->isDestroying()) {
            card->setActive(false);
            card->destroy();
        }
}

int CardRegistry::count() const
{
    return int(std::count_if(m_cards.begin(), m_cards.end(),
                             [](const auto& w) { return w && !w->isDestroying(); }));
}

bool CardRegistry::owns(const engine::Node* card) const
{
    return card && std::any_of(m_cards.begin(), m_cards.end(), [card](const auto& w) { return w.get() == card; });
}

void CardRegistry::prune()
{
    std::erase_if(m_cards, [](const auto& w) { return !w || w->isDestroying(); });
}

} // namespace games::cards
