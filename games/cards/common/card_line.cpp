/*
 * Keeps a row of card nodes with their ids in order of arrival and moves the nodes when the row
 * changes. lay, flyIn and adopt pass the same check and append an entry; remove and takeNewest go
 * through take, which drops the entry and closes the gap. The nodes are held weakly because the
 * registry owns them, so an entry can outlive its card: lookups skip such entries, and methods
 * that work by position prune first.
 */
#include "games/cards/common/card_line.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_motion.h"
#include "games/cards/common/card_registry.h"
#include "games/table/games_log.h"

#include <algorithm>

namespace games::cards {

CardLine::CardLine(engine::Node* line, Look look, CardRegistry& registry)
    : m_line(line), m_look(look), m_registry(registry)
{}

void CardLine::prune()
{
    std::erase_if(m_cards, [](const Entry& e) { return !e.node || e.node->isDestroying(); });
}

int CardLine::count() const
{
    return int(std::count_if(m_cards.begin(), m_cards.end(),
                             [](const Entry& e) { return e.node && !e.node->isDestroying(); }));
}

std::vector<int> CardLine::ids() const
{
    std::vector<int> out;
    for (const Entry& e : m_cards)
        if (e.node && !e.node->isDestroying())
            out.push_back(e.id);
    return out;
}

bool CardLine::holds(int id) const
{
    return nodeOf(id) != nullptr;
}

engine::Node* CardLine::nodeOf(int id) const
{
    for (const Entry& e : m_cards)
        if (e.id == id && e.node && !e.node->isDestroying())
            return e.node.get();
    return nullptr;
}

// With a step of 65 and four cards, a centred line shifts by 65 * 1.5 = 97.5 and gives -97.5,
// -32.5, 32.5 and 97.5; an uncentred one gives 0, 65, 130 and 195.
QPointF CardLine::place(int index, int count) const
{
    const QPointF shift = m_look.centred ? m_look.step * (double(count - 1) / 2.0) : QPointF();
    return m_look.step * double(index) - shift;
}

// Keeps each id at most once among the live cards, which is what lets nodeOf and take find a card
// by id alone. An id whose node is gone may come again.
bool CardLine::accepts(int id) const
{
    if (!m_line) {
        return false;
    }
    if (!isCardId(id) || holds(id)) {
        qCWarning(lcGames) << "card line: card" << id << "skipped (no card, or on the line already)";
        return false;
    }
    return true;
}

void CardLine::order(engine::Node* card) const
{
    if (m_look.newestBelow)
        card->setAsFirstSibling();
    else
        card->setAsLastSibling();
}

// `except` still counts toward the places, so the others leave room for it, but it is not moved:
// flyIn starts that card's slide itself to attach the turn.
void CardLine::closeUp(const engine::Node* except)
{
    prune();
    const int n = int(m_cards.size());
    for (int i = 0; i < n; ++i)
        if (engine::Node* card = m_cards[size_t(i)].node.get(); card != except)
            motion::slideTo(card, place(i, n), kSlideSeconds);
}

bool CardLine::lay(int id)
{
    if (!accepts(id))
        return false;
    prune();
    engine::Node* card = m_registry.make(m_line.get(), id, CardSide::Face);
    card->setScale(m_look.scale);
    order(card);
    m_cards.push_back({id, card});
    const int n = int(m_cards.size());
    for (int i = 0; i < n; ++i)
        if (engine::Node* c = m_cards[size_t(i)].node.get())
            c->setPosition(place(i, n));
    return true;
}

bool CardLine::flyIn(int id, QPointF fromWorld, bool turnOver)
{
    if (!accepts(id))
        return false;
    prune();
    engine::Node* card = m_registry.make(m_line.get(), id, turnOver ? CardSide::Back : CardSide::Face);
    card->setScale(m_look.scale);
    card->setWorldPosition(fromWorld);
    order(card);
    m_cards.push_back({id, card});
    closeUp(card);
    engine::Weak<engine::Node> weak(card);
    motion::slideTo(card, place(count() - 1, count()), kSlideSeconds, [weak, id, turnOver] {
        if (turnOver)
            motion::turnToFace(weak.get(), id, kTurnSeconds, kTurnSeconds);
    });
    return true;
}

// A refused card is left untouched, with its parent and tweens as they were.
bool CardLine::adopt(engine::Node* card, int id)
{
    if (!card || !accepts(id))
        return false;
    prune();
    // A slide still running aims at a place in the old parent, so it has to end before the card
    // changes parent.
    engine::tween::kill(card);
    card->setParent(m_line.get(), true);
    if (!m_registry.owns(card))
        m_registry.adopt(card);
    order(card);
    m_cards.push_back({id, card});
    engine::tween::scale(card, m_look.scale, kSlideSeconds);
    closeUp();
    return true;
}

// The taken node stays a child of the line and in the registry until the caller moves or destroys
// it.
std::optional<CardLine::Taken> CardLine::take(int id)
{
    prune();
    for (size_t i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i].id != id)
            continue;
        Taken taken{m_cards[i].node.get(), id};
        m_cards.erase(m_cards.begin() + long(i));
        closeUp();
        return taken;
    }
    return std::nullopt;
}

std::optional<CardLine::Taken> CardLine::takeNewest()
{
    // Without this the last entry could be a dead card, and nothing would be taken though live
    // cards remain.
    prune();
    if (m_cards.empty())
        return std::nullopt;
    return take(m_cards.back().id);
}

bool CardLine::remove(int id)
{
    const std::optional<Taken> taken = take(id);
    if (!taken)
        return false;
    m_registry.destroy(taken->node);
    return true;
}

void CardLine::clear()
{
    for (const Entry& e : m_cards)
        if (engine::Node* node = e.node.get())
            m_registry.destroy(node);
    m_cards.clear();
}

} // namespace games::cards
