#pragma once

// The cards taking part in a swap of two hand cards: entry 0 the card pressed (and dragged),
// the entries after it the cards the drag is over, the last one the target. A table's
// HandCardHost keeps one and feeds it from the card components' calls.
//
//   void addCardPrepare(int order, const PreparedCard& c) override { m_prepared.add(order, c); }
//   void removeCardPrepare(const engine::Node* c) override { m_prepared.remove(c); }
//   if (const PreparedCard* t = m_prepared.target()) ... swap m_prepared.dragged() and *t
#include "engine/node.h"
#include "engine/object.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace games::cards {

// Where a hand card was when it was pressed or entered, to put it back or to swap into.
struct PreparedCard {
    engine::Weak<engine::Node> card;
    engine::Weak<engine::Node> parent;
    int siblingIndex = 0;
    QPointF position;               // anchored, in `parent`
    engine::Weak<engine::Node> border;
    QString name;                   // the face picture's name: the card id + 1
    bool raised = false;

    // The card as it is now (its parent, place, position, border, picture and raised mark).
    static PreparedCard of(engine::Node* card, bool raised);
};

class PreparedCards {
public:
    // Order 0 starts over with the pressed card; any other order appends a card entered.
    void add(int order, const PreparedCard& card);
    // Drops the entry of a card the drag left (never entry 0); a card not entered changes
    // nothing. Null drops entry 1 when there are two or more entries.
    void remove(const engine::Node* card);
    void clear() { m_cards.clear(); }

    int size() const { return int(m_cards.size()); }
    // Entry 0; null when empty.
    const PreparedCard* dragged() const;
    // The last card entered and not left; null when the drag is over no card.
    const PreparedCard* target() const;
    const std::vector<PreparedCard>& entries() const { return m_cards; }

private:
    std::vector<PreparedCard> m_cards;
};

} // namespace games::cards
