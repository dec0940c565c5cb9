#pragma once

// An engine with the own hand at the bottom of the screen, for the hand's tests.
#include "games/cards/common/card_registry.h"
#include "games/cards/common/hand_row.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"

#include <memory>
#include <numeric>
#include <vector>

namespace games::cards::test {

struct HandWorld {
    HandWorld()
    {
        row = engine.root().createChild(QStringLiteral("Hand"));
        // x = 0 of the row a little left of the middle, so thirteen cards sit centred.
        row->setPosition(-540, -300);
        hand = std::make_unique<HandRow>(row, registry);
    }

    static std::vector<int> firstCards(int n)
    {
        std::vector<int> out(static_cast<size_t>(n));
        std::iota(out.begin(), out.end(), 0);
        return out;
    }

    void step(double seconds = 1.0 / 60)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            engine.step(1.0 / 60);
    }
    QPointF centreOf(int index) const
    {
        const engine::Node* n = hand->nodeAt(index);
        return n->localToWorld(n->rect().center());
    }
    // A point over no card: high above the row.
    QPointF empty() const { return centreOf(0) + QPointF(0, 400); }
    void press(QPointF at) { engine.input().pointerDown(-1, at); }
    void move(QPointF to) { engine.input().pointerMove(-1, to); }
    void release(QPointF at) { engine.input().pointerUp(-1, at); }
    // Press, a drag in a few steps and the release.
    void drag(QPointF from, QPointF to) { engine.input().drag(from, to, 8); }

    engine::Engine engine;
    CardRegistry registry;
    engine::Node* row = nullptr;
    std::unique_ptr<HandRow> hand;
};

} // namespace games::cards::test
