/*
 * Keeps the hand as a list of entries whose order is the order of places, and starts the
 * animations that bring the nodes to those places. Deals, draws and close-ups are counted while
 * they run, and idle() combines these counts with the drag flag and the swap. Each ending calls
 * becameIdle, which flushes the waiting actions once nothing else runs. Animation callbacks carry
 * the generation they started in and a token of the hand's life, so those of a replaced hand or a
 * destroyed row do nothing.
 */
#include "games/cards/common/hand_row.h"

#include "games/cards/common/card.h"
#include "games/cards/common/card_motion.h"
#include "games/cards/common/card_registry.h"
#include "games/cards/common/card_speeds.h"
#include "games/table/games_log.h"
#include "engine/node.h"

#include <algorithm>
#include <memory>
#include <set>

namespace games::cards {

HandRow::HandRow(engine::Node* row, CardRegistry& registry) : m_row(row), m_registry(registry) {}

HandRow::~HandRow()
{
    // The cards may outlive the hand (their registry destroys them): they must not call back.
    for (const Entry& e : m_cards)
        if (HandCardCtrl* ctrl = e.ctrl.get())
            ctrl->setHost(nullptr);
}

std::vector<int> HandRow::accepted(const std::vector<int>& ids) const
{
    std::vector<int> out;
    std::set<int> seen;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        if (!isCardId(id) || !seen.insert(id).second) {
            qCWarning(lcGames) << "hand: card" << id << "skipped (no card, or twice in the hand)";
            continue;
        }
        // Tested after the skips, so bad and repeated ids use up no place. With 14 different valid
        // ids the loop stops at i = 13 and logs 14 - 13 = 1 dropped.
        if (int(out.size()) == kMaxHandCards) {
            qCWarning(lcGames) << "hand: more than" << kMaxHandCards << "cards; the last" << (ids.size() - i) << "dropped";
            break;
        }
        out.push_back(id);
    }
    return out;
}

void HandRow::reset()
{
    // Raised first, so a callback that still arrives from the old cards finds itself stale and
    // leaves the counters below alone.
    ++m_generation;
    m_waiting.clear();
    m_swap.cancel();
    m_prepared.clear();
    m_dragging = false;
    m_dealing = 0;
    m_closing = 0;
    for (const Entry& e : m_cards) {
        // Detached before the node is destroyed, so a card that was being dragged no longer calls
        // setDragging on this hand.
        if (HandCardCtrl* ctrl = e.ctrl.get())
            ctrl->setHost(nullptr);
        if (engine::Node* node = e.node.get())
            m_registry.destroy(node);
    }
    m_cards.clear();
}

void HandRow::build(const std::vector<int>& ids, bool faceUp)
{
    engine::Node* row = m_row.get();
    if (!row)
        return;
    for (size_t i = 0; i < ids.size(); ++i) {
        engine::Node* card = m_registry.make(row, ids[i], faceUp ? CardSide::Face : CardSide::Back);
        card->setPosition(slot(int(i)));
        auto* ctrl = card->addComponent<HandCardCtrl>(this);
        m_cards.push_back({ids[i], card, ctrl});
    }
}

int HandRow::setCards(const std::vector<int>& ids)
{
    const std::vector<int> kept = accepted(ids);
    reset();
    build(kept, true);
    return count();
}

int HandRow::deal(const std::vector<int>& ids, QPointF from, std::function<void()> done)
{
    const std::vector<int> kept = accepted(ids);
    reset();
    build(kept, false);
    if (m_cards.empty()) {
        // No card will land to report the end, so `done` runs here.
        if (done)
            done();
        return 0;
    }
    m_dealing = int(m_cards.size());
    const int generation = m_generation;
    const std::weak_ptr<const void> alive = aliveToken();
    // Shared by the callbacks of all the cards; only the last landing calls it.
    auto finished = std::make_shared<std::function<void()>>(std::move(done));
    for (size_t i = 0; i < m_cards.size(); ++i) {
        engine::Node* card = m_cards[i].node.get();
        card->setPosition(from);
        // The delay grows with the place: card 0 gets 0, card 3 gets 3 * kDealGap.
        motion::deal(card, slot(int(i)), m_cards[i].id, speeds::kDealGap * double(i), int(i),
                     [this, alive, generation, finished] {
                         // The order of the tests matters: no member is read once the hand is
                         // gone, and a stale landing does not count down a newer deal. With 13
                         // cards the first 12 landings leave 12 to 1 and return; the last leaves 0
                         // and goes on.
                         if (alive.expired() || generation != m_generation || --m_dealing > 0)
                             return;
                         if (*finished)
                             (*finished)();
                         // After `done`, so the waiting actions find the deal already reported.
                         becameIdle();
                     });
    }
    return count();
}

void HandRow::clear()
{
    reset();
}

bool HandRow::insert(int id, int index, QPointF from, std::function<void()> done)
{
    engine::Node* row = m_row.get();
    if (!row || !isCardId(id) || indexOf(id) >= 0 || count() >= kMaxHandCards) {
        qCWarning(lcGames) << "hand: drawn card" << id << "skipped (no card, held already, or a full hand)";
        return false;
    }
    // A card drawn into a hand at rest: a drag is let go and a swap lands first.
    if (m_dragging)
        endTouches();
    m_swap.finish();
    // Entries whose node has gone are dropped first, so that an index in m_cards is again a place
    // in the row.
    std::erase_if(m_cards, [](const Entry& e) { return !e.node; });
    // With 5 cards held, index 20 becomes 5 (the end) and -1 becomes 0.
    const int at = std::clamp(index, 0, int(m_cards.size()));
    engine::Node* card = m_registry.make(row, id, CardSide::Back);
    card->setPosition(from);
    auto* ctrl = card->addComponent<HandCardCtrl>(this);
    m_cards.insert(m_cards.begin() + at, Entry{id, card, ctrl});
    for (size_t i = size_t(at) + 1; i < m_cards.size(); ++i) {
        // The mark goes before the slide, which then carries the card down as well as right: a
        // raised card at place 2 goes from (180, 65) to (270, 0).
        lowerInPlace(m_cards[i]);
        motion::slideTo(m_cards[i].node.get(), slot(int(i)), speeds::kCloseUp);
    }
    // A draw counts as a deal of one card, which keeps idle() false and so refuses touches.
    ++m_dealing;
    const int generation = m_generation;
    const std::weak_ptr<const void> alive = aliveToken();
    motion::slideTo(card, slot(at), kDrawSlide);
    motion::turnToFace(card, id, kDrawSlide / 2, kDrawSlide / 2, [this, alive, generation, done = std::move(done)] {
        // Checked before the count: reset() has already set m_dealing to 0, and a stale decrement
        // would make it -1, so idle() would stay false.
        if (alive.expired() || generation != m_generation)
            return;
        --m_dealing;
        if (done)
            done();
        becameIdle();
    });
    return true;
}

int HandRow::count() const
{
    // An entry whose node was destroyed elsewhere stays in m_cards until insert or a close-up
    // drops it, so this can be less than m_cards.size().
    return int(std::count_if(m_cards.begin(), m_cards.end(), [](const Entry& e) { return bool(e.node); }));
}

std::vector<int> HandRow::cards() const
{
    std::vector<int> out;
    for (const Entry& e : m_cards)
        if (e.node)
            out.push_back(e.id);
    return out;
}

int HandRow::cardAt(int index) const
{
    // Indexes the entries as they stand: where a node has gone, this still gives the id while
    // nodeAt gives null.
    return index >= 0 && index < int(m_cards.size()) ? m_cards[size_t(index)].id : -1;
}

engine::Node* HandRow::nodeAt(int index) const
{
    return index >= 0 && index < int(m_cards.size()) ? m_cards[size_t(index)].node.get() : nullptr;
}

HandCardCtrl* HandRow::ctrlAt(int index) const
{
    return index >= 0 && index < int(m_cards.size()) ? m_cards[size_t(index)].ctrl.get() : nullptr;
}

int HandRow::indexOf(int id) const
{
    for (size_t i = 0; i < m_cards.size(); ++i)
        if (m_cards[i].id == id && m_cards[i].node)
            return int(i);
    return -1;
}

int HandRow::indexOfNode(const engine::Node* node) const
{
    // The null test keeps a null argument from matching an entry whose node has gone.
    for (size_t i = 0; node && i < m_cards.size(); ++i)
        if (m_cards[i].node.get() == node)
            return int(i);
    return -1;
}

std::vector<int> HandRow::raisedCards() const
{
    std::vector<int> out;
    for (const Entry& e : m_cards)
        if (const HandCardCtrl* ctrl = e.ctrl.get(); ctrl && e.node && ctrl->raised())
            out.push_back(e.id);
    return out;
}

void HandRow::lowerAll()
{
    for (const Entry& e : m_cards)
        if (HandCardCtrl* ctrl = e.ctrl.get(); ctrl && ctrl->raised())
            ctrl->setRaised(false);
}

std::vector<engine::Node*> HandRow::take(const std::vector<int>& ids, std::vector<int>* places)
{
    // Cards leave a hand at rest: a drag is let go and a swap lands first.
    if (m_dragging)
        endTouches();
    m_swap.finish();
    std::vector<engine::Node*> out;
    for (const int id : ids) {
        const int index = indexOf(id);
        if (index < 0) {
            qCWarning(lcGames) << "hand: card" << id << "to take is not in the hand";
            continue;
        }
        // A copy, because the erase below removes the entry itself.
        const Entry e = m_cards[size_t(index)];
        m_cards.erase(m_cards.begin() + index);
        if (HandCardCtrl* ctrl = e.ctrl.get()) {
            // With no host, the component's destruction does not call back into the hand.
            ctrl->setHost(nullptr);
            ctrl->destroy();
        }
        out.push_back(e.node.get());
        // Counted after the erase, among the cards still held. Taking B and then D from A B C D
        // gives places 1 and 2, not 1 and 3.
        if (places)
            places->push_back(int(
                std::count_if(m_cards.begin(), m_cards.begin() + index, [](const Entry& c) { return bool(c.node); })));
    }
    return out;
}

void HandRow::closeUp(double seconds, std::function<void()> done)
{
    // Places end at kMaxHandCards - 1, so this bound lowers no card.
    closeUpLowering(seconds, kMaxHandCards, std::move(done));
}

void HandRow::lowerInPlace(const Entry& entry) const
{
    HandCardCtrl* ctrl = entry.ctrl.get();
    engine::Node* node = entry.node.get();
    if (!ctrl || !node || !ctrl->raised())
        return;
    // setRaised(false) would drop the card to height 0 at once; putting the position back leaves
    // only the mark changed.
    const QPointF at = node->position();
    ctrl->setRaised(false);
    node->setPosition(at);
}

void HandRow::closeUpLowering(double seconds, int from, std::function<void()> done)
{
    std::erase_if(m_cards, [](const Entry& e) { return !e.node; });
    if (m_cards.empty()) {
        if (done)
            done();
        return;
    }
    // The hand is busy while it closes up: a swap now would slide the same cards elsewhere.
    ++m_closing;
    // Cards of this close-up still on their way; m_closing counts whole close-ups, so each needs
    // its own counter.
    auto left = std::make_shared<int>(int(m_cards.size()));
    auto finished = std::make_shared<std::function<void()>>(std::move(done));
    const int generation = m_generation;
    const std::weak_ptr<const void> alive = aliveToken();
    auto arrived = [this, left, finished, generation, alive] {
        // The shared counter outlives the hand, so it can go down before the test for life;
        // members are touched only after it.
        if (--*left > 0 || alive.expired() || generation != m_generation)
            return;
        --m_closing;
        if (*finished)
            (*finished)();
        becameIdle();
    };
    for (size_t i = 0; i < m_cards.size(); ++i) {
        // Lowered before the target is worked out, since `to` reads the mark. A raised card at
        // place 2 slides to (180, 65) when `from` is 3, and to (180, 0) when it is 0.
        if (int(i) >= from)
            lowerInPlace(m_cards[i]);
        const HandCardCtrl* ctrl = m_cards[i].ctrl.get();
        const QPointF to = slot(int(i)) + QPointF(0, ctrl && ctrl->raised() ? kRaisedHeight : 0);
        motion::slideTo(m_cards[i].node.get(), to, seconds, arrived);
    }
}

bool HandRow::idle() const
{
    return !m_dragging && m_dealing == 0 && m_closing == 0 && !m_swap.running();
}

bool HandRow::moving() const
{
    return m_dealing > 0 || m_closing > 0 || m_swap.running();
}

void HandRow::runWhenIdle(std::function<void()> action)
{
    // Posted before the drag is ended, so the action keeps its turn behind earlier ones. If the
    // release leaves the hand idle at once, becameIdle has already run it and the flush below
    // finds an empty queue.
    m_waiting.post(std::move(action));
    if (m_dragging)
        endTouches();
    if (idle())
        m_waiting.flush();
}

void HandRow::endTouches()
{
    // Copied: a release may change the hand.
    std::vector<engine::Weak<HandCardCtrl>> ctrls;
    for (const Entry& e : m_cards)
        ctrls.push_back(e.ctrl);
    for (const auto& w : ctrls)
        if (HandCardCtrl* ctrl = w.get())
            ctrl->endProcess();
}

bool HandRow::acceptsTouch() const
{
    // Stricter than the host's default: a deal, a close-up or a swap refuses presses too.
    return idle();
}

void HandRow::addCardPrepare(int order, const PreparedCard& card)
{
    // Only this hand's cards take part.
    if (indexOfNode(card.card.get()) < 0)
        return;
    m_prepared.add(order, card);
}

void HandRow::removeCardPrepare(const engine::Node* card)
{
    m_prepared.remove(card);
}

void HandRow::swapPrepareCard()
{
    const PreparedCard* first = m_prepared.dragged();
    const int i = first ? indexOfNode(first->card.get()) : -1;
    // The dragged card has left the hand, so nothing slides, but the end of the drag must still
    // release the waiting actions.
    if (i < 0) {
        m_prepared.clear();
        becameIdle();
        return;
    }
    // Places and heights from the row itself and the cards' own marks, not from the moment
    // of the press.
    auto placed = [this](const PreparedCard& p, int index) {
        PreparedCard out = p;
        const HandCardCtrl* ctrl = m_cards[size_t(index)].ctrl.get();
        out.raised = ctrl && ctrl->raised();
        // A raised card at place 3 belongs at (270, 65), wherever the drag has left it.
        out.position = slot(index) + QPointF(0, out.raised ? kRaisedHeight : 0);
        return out;
    };
    const PreparedCard dragged = placed(*first, i);
    const PreparedCard* second = m_prepared.target();
    const int j = second ? indexOfNode(second->card.get()) : -1;
    // Released over no card of this hand, or only over itself.
    if (j < 0 || j == i) {
        m_prepared.clear();
        m_swap.putBack(dragged);
        becameIdle();
        return;
    }
    const PreparedCard target = placed(*second, j);
    // Cleared only now that both cards have been copied with their places.
    m_prepared.clear();
    // The order changes at once while the nodes still slide, so cards() already gives the new
    // hand. Both places were worked out above, before the entries trade indexes.
    std::swap(m_cards[size_t(i)], m_cards[size_t(j)]);
    const int generation = m_generation;
    const std::weak_ptr<const void> alive = aliveToken();
    m_swap.swap(dragged, target, [this, alive, generation] {
        if (!alive.expired() && generation == m_generation)
            becameIdle();
    });
}

void HandRow::tap(HandCardCtrl& card)
{
    // A click can arrive after the hand became busy, and raising a card then would interfere with
    // its slide.
    if (!idle())
        return;
    card.setRaised(!card.raised());
}

void HandRow::becameIdle()
{
    // Several movements can overlap, so the end of one flushes nothing while another still runs.
    if (idle())
        m_waiting.flush();
}

} // namespace games::cards
