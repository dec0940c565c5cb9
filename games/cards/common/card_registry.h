#pragma once

// The one owner of the card nodes of a match. Every card a table makes (hand, middle, open
// cards, flights) comes from make() or is handed over with adopt(); clear() at a new deal or a
// clear of the table destroys them all. Nodes already destroyed elsewhere are skipped.
//
//   CardRegistry m_cards;                                  // a member of the table controller
//   engine::Node* c = m_cards.make(middle, id, CardSide::Face);
//   m_cards.clear();                                       // START_MATCH: every card goes
#include "games/cards/common/card_node.h"
#include "engine/object.h"

#include <cstddef>
#include <unordered_map>

namespace engine {
class Node;
}

namespace games::cards {

class CardRegistry {
public:
    CardRegistry() = default;
    CardRegistry(const CardRegistry&) = delete;
    CardRegistry& operator=(const CardRegistry&) = delete;

    engine::Node* make(engine::Node* parent, int id, CardSide side, const CardDeck& deck = frenchDeck());
    // Takes a card made otherwise (a copy of a template) into this match; null is ignored.
    void adopt(engine::Node* card);
    // Destroys one card now (hidden at once, gone at the end of the frame).
    void destroy(engine::Node* card);
    // Destroys every card still alive and forgets them all.
    void clear();
    // Cards still alive.
    int count() const;
    bool owns(const engine::Node* card) const;

private:
    void prune();

    // By address, so that a match of many cards adds and finds each at once; an entry whose card
    // is gone (its address maybe taken by a new node) counts as no card.
    std::unordered_map<const engine::Node*, engine::Weak<engine::Node>> m_cards;
    // Cards gone elsewhere are swept out once the registry has doubled since the last sweep.
    std::size_t m_sweepAt = 0;
};

} // namespace games::cards
