#pragma once

// A line of face-up cards on the table, one per seat and kind (a seat's discards, its melds,
// the hand it lays open): its cards in the order they came, each at its place, the newest at
// the end. A line runs from its node's origin by `step` per card, across or down; a centred
// line keeps its middle on the origin. Its cards belong to the match's CardRegistry. Ids are
// checked: a card that is no card, or one the line holds already, is logged and skipped.
//
//   CardLine discards(node, {.step = {-65, 0}, .newestBelow = true, .scale = 0.7}, m_cards);
//   discards.flyIn(id, seatWorldPoint, true);          // from a seat, turning face up
//   discards.adopt(m_hand.take({id}).front(), id);     // a hand card joins the line
//   if (auto taken = discards.take(id)) meldLine.adopt(taken->node, id);
#include "engine/object.h"

#include <QPointF>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace games::cards {

class CardRegistry;

class CardLine {
public:
    struct Look {
        QPointF step{65, 0};
        bool centred = false;     // the middle card on the origin, not the first
        bool newestBelow = false; // each new card drawn under the ones before
        double scale = 1;
    };
    struct Taken {
        engine::Node* node = nullptr;
        int id = -1;
    };
    static constexpr double kSlideSeconds = 0.25;
    static constexpr double kTurnSeconds = 0.125;

    CardLine(engine::Node* line, Look look, CardRegistry& registry);
    CardLine(const CardLine&) = delete;
    CardLine& operator=(const CardLine&) = delete;

    engine::Node* node() const { return m_line.get(); }
    const Look& look() const { return m_look; }
    int count() const;
    std::vector<int> ids() const;
    bool holds(int id) const;
    engine::Node* nodeOf(int id) const;
    // Where card `index` sits while the line holds `count` cards, in the line's node.
    QPointF place(int index, int count) const;

    // A card at its place at once, face up (the full state).
    bool lay(int id);
    // A new card from `fromWorld`: face down and turned face up on arrival when `turnOver`,
    // else face up all the way.
    bool flyIn(int id, QPointF fromWorld, bool turnOver);
    // A card from elsewhere (a hand card, another line's) joins: it keeps its place on screen
    // and slides to its own at the line's scale. Null is ignored.
    bool adopt(engine::Node* card, int id);
    // The card leaves the line, alive, for the caller to move; the rest close up.
    std::optional<Taken> take(int id);
    std::optional<Taken> takeNewest();
    // The card goes (destroyed); the rest close up.
    bool remove(int id);
    // Every card goes.
    void clear();

private:
    struct Entry {
        int id = -1;
        engine::Weak<engine::Node> node;
    };
    bool accepts(int id) const;
    void prune();
    void order(engine::Node* card) const;
    void closeUp(const engine::Node* except = nullptr);

    engine::Weak<engine::Node> m_line;
    Look m_look;
    CardRegistry& m_registry;
    std::vector<Entry> m_cards;
};

} // namespace games::cards
