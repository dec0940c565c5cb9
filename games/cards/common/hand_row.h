#pragma once

// The own hand: its cards in the order the server listed them (only the player's swaps change
// it), laid out kCardStep apart from x = 0 in the row node, each with a HandCardCtrl whose
// raised mark is the only truth of what is raised. It is the cards' HandCardHost: a tap raises
// or lowers, a drag swaps two cards. At most kMaxHandCards cards; bad or repeated ids are
// logged and skipped. Work on the hand that must not cut into a drag or a swap goes through
// runWhenIdle.
//
//   HandRow m_hand{handNode, m_cards};                 // m_cards: the match's CardRegistry
//   m_hand.deal(ids, {700, 550}, [this] { hideCover(); });   // or m_hand.setCards(ids)
//   m_hand.runWhenIdle([this, ids] { flyMyPlay(m_hand.take(ids)); });
//   send(m_hand.raisedCards());                       // ids in hand order
#include "games/cards/common/card_swap.h"
#include "games/cards/common/hand_card_ctrl.h"
#include "games/cards/common/idle_queue.h"
#include "games/cards/common/prepared_cards.h"
#include "engine/object.h"

#include <QPointF>
#include <functional>
#include <vector>

namespace engine {
class Node;
}

namespace games::cards {

class CardRegistry;

inline constexpr int kMaxHandCards = 13;
inline constexpr double kCardStep = 90;

class HandRow : public HandCardHost, public engine::Object {
public:
    HandRow(engine::Node* row, CardRegistry& registry);
    ~HandRow() override;
    HandRow(const HandRow&) = delete;
    HandRow& operator=(const HandRow&) = delete;

    // Where card `index` of the row sits when lowered.
    static QPointF slot(int index) { return {kCardStep * index, 0}; }

    // A new hand at once, face up in its places. The old cards go, a drag or swap in progress
    // is dropped, and so are the actions waiting for an idle hand. Returns the cards kept.
    int setCards(const std::vector<int>& ids);
    // The same, dealt: the cards start face down at `from` (in the row) and fly in one after
    // another, turning face up; `done` runs when the last one lies flat. Touches wait for it.
    int deal(const std::vector<int>& ids, QPointF from, std::function<void()> done = {});
    // No cards, nothing waiting.
    void clear();
    // One drawn card: face down from `from` (in the row) to place `index` (the end when beyond
    // the hand) in kDrawSlide, turning face up on the way; the cards from that place on slide
    // one place to the right, lowered. The hand is busy until the card lies flat; then `done` runs.
    // False, nothing drawn, for an id that is no card or already held, or a full hand.
    bool insert(int id, int index, QPointF from, std::function<void()> done = {});
    static constexpr double kDrawSlide = 0.5;

    int count() const;
    std::vector<int> cards() const;
    int cardAt(int index) const;        // -1 past the end
    engine::Node* nodeAt(int index) const;
    HandCardCtrl* ctrlAt(int index) const;
    int indexOf(int id) const;          // -1 when the hand does not hold it
    // The ids of the raised cards, in hand order.
    std::vector<int> raisedCards() const;
    void lowerAll();

    // Takes the cards of `ids` out of the row (missing ones are skipped) for a play or a
    // showing: they stop taking touches and stay in the registry; the caller flies them.
    // `places`, when given, gets the place each card taken held as it left.
    std::vector<engine::Node*> take(const std::vector<int>& ids, std::vector<int>* places = nullptr);
    // Slides the remaining cards to their places (raised ones at their height); the hand is
    // busy until they arrive.
    void closeUp(double seconds, std::function<void()> done = {});
    // The same, the cards from place `from` on lowered as they slide (0: every card).
    void closeUpLowering(double seconds, int from, std::function<void()> done = {});

    // No drag, swap, deal or close-up running.
    bool idle() const;
    // Cards of the hand fly on their own: a deal, a close-up or a swap (a drag is the player's).
    bool moving() const;
    // Runs `action` now when the hand is idle; otherwise after the drag or swap ends, in the
    // order posted. A drag in progress is ended (the card is let go and its swap runs).
    void runWhenIdle(std::function<void()> action);
    int waiting() const { return m_waiting.size(); }
    // Ends every touch of the hand's cards as a release would.
    void endTouches();

    // HandCardHost
    bool isDragging() const override { return m_dragging; }
    void setDragging(bool on) override { m_dragging = on; }
    bool acceptsTouch() const override;
    void addCardPrepare(int order, const PreparedCard& card) override;
    void removeCardPrepare(const engine::Node* card) override;
    void swapPrepareCard() override;
    void tap(HandCardCtrl& card) override;
    const PreparedCards& prepared() const { return m_prepared; }

private:
    struct Entry {
        int id = -1;
        engine::Weak<engine::Node> node;
        engine::Weak<HandCardCtrl> ctrl;
    };
    std::vector<int> accepted(const std::vector<int>& ids) const;
    void reset();
    void build(const std::vector<int>& ids, bool faceUp);
    int indexOfNode(const engine::Node* node) const;
    // Clears the card's raised mark where it stands, for a slide to take it down.
    void lowerInPlace(const Entry& entry) const;
    void becameIdle();

    engine::Weak<engine::Node> m_row;
    CardRegistry& m_registry;
    std::vector<Entry> m_cards;
    PreparedCards m_prepared;
    CardSwap m_swap;
    IdleQueue m_waiting;
    bool m_dragging = false;
    int m_dealing = 0; // cards still flying in
    int m_closing = 0; // close-ups still sliding
    int m_generation = 0; // a new hand makes callbacks of the old one stale
};

} // namespace games::cards
