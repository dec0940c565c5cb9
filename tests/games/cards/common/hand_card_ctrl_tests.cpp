// The calls a hand card makes on its table, whichever table it is: Mậu binh's hand relies on
// order 0 on every press, order 1 on every card entered during a drag, a remove on every card
// left, and one swap per finished drag.
#include "games/cards/common/card_motion.h"
#include "games/cards/common/card_node.h"
#include "games/cards/common/card_registry.h"
#include "games/cards/common/hand_card_ctrl.h"
#include "games/cards/common/prepared_cards.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace games::cards {
namespace {

// Writes down every call as "add0 3", "add1 5", "remove 5", "swap", "tap 3" (card ids).
class RecordingHost : public HandCardHost {
public:
    bool isDragging() const override { return dragging; }
    void setDragging(bool on) override { dragging = on; }
    void addCardPrepare(int order, const PreparedCard& card) override
    {
        calls << QStringLiteral("add%1 %2").arg(order).arg(cardOfPicture(card.name));
    }
    void removeCardPrepare(const engine::Node* card) override
    {
        calls << QStringLiteral("remove %1").arg(cardOfPicture(cardPicture(card)));
    }
    void swapPrepareCard() override { calls << QStringLiteral("swap"); }
    void tap(HandCardCtrl& card) override { calls << QStringLiteral("tap %1").arg(cardOfPicture(cardPicture(card.node()))); }

    bool dragging = false;
    QStringList calls;
};

struct Band {
    Band()
    {
        // Board > band > cards, as the Mậu binh hand has them; a dragged card floats in the board.
        board = engine.root().createChild(QStringLiteral("Board"));
        band = board->createChild(QStringLiteral("Band"));
        for (int i = 0; i < 5; ++i) {
            engine::Node* card = registry.make(band, i, CardSide::Face);
            card->setPosition(130.0 * i, 0); // apart, so every card is hit alone
            ctrls.push_back(card->addComponent<HandCardCtrl>(&host));
            ctrls.back()->setDragLayer(board);
        }
        engine.step(1.0 / 60);
    }
    QPointF centre(int i) const
    {
        const engine::Node* n = ctrls[size_t(i)]->node();
        return n->localToWorld(n->rect().center());
    }

    engine::Engine engine;
    CardRegistry registry;
    RecordingHost host;
    engine::Node* board = nullptr;
    engine::Node* band = nullptr;
    std::vector<HandCardCtrl*> ctrls;
};

TEST(HandCardCtrl, CallsItsTableOncePerGesture)
{
    struct Case {
        const char* name;
        std::vector<QPointF> path; // in card widths from card 0's centre; the first is the press
        QStringList calls;
    };
    auto at = [](double cards, double up = 0) { return QPointF(130 * cards, up); };
    const Case cases[] = {
        {"a tap", {at(0)}, {"add0 0", "tap 0"}},
        {"a drag onto the next card", {at(0), at(0.5), at(1)}, {"add0 0", "add1 1", "swap"}},
        {"a drag across two cards", {at(0), at(1), at(1.5, 200), at(2)},
         {"add0 0", "add1 1", "remove 1", "add1 2", "swap"}},
        {"a drag over nothing", {at(0), at(0, 300)}, {"add0 0", "swap"}},
        {"a drag that comes back to its own place", {at(0), at(0, 300), at(0)}, {"add0 0", "swap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Band b;
        const QPointF origin = b.centre(0);
        b.engine.input().pointerDown(-1, origin + c.path.front());
        for (size_t i = 1; i < c.path.size(); ++i)
            b.engine.input().pointerMove(-1, origin + c.path[i]);
        b.engine.input().pointerUp(-1, origin + c.path.back());
        EXPECT_EQ(b.host.calls, c.calls);
        EXPECT_FALSE(b.host.dragging);
        EXPECT_FALSE(b.ctrls[0]->pressed());
    }
}

TEST(HandCardCtrl, ADraggedCardFloatsInItsLayerAndFollowsThePointer)
{
    Band b;
    b.ctrls[2]->setDragOffset(QPointF(50, 150));
    const QPointF from = b.centre(2);
    b.engine.input().pointerDown(-1, from);
    b.engine.input().pointerMove(-1, from + QPointF(0, 300));
    engine::Node* card = b.ctrls[2]->node();
    EXPECT_EQ(card->parent(), b.board);
    EXPECT_TRUE(b.host.dragging);
    EXPECT_TRUE(cardBorder(card)->activeSelf());
    EXPECT_EQ(card->worldPosition(), from + QPointF(0, 300) - QPointF(50, 150));
    // A second finger meanwhile starts nothing.
    b.engine.input().pointerDown(3, b.centre(4));
    b.engine.input().pointerUp(3, b.centre(4));
    // Ended from outside (the table must act now): one swap, and the later release adds none.
    b.ctrls[2]->endProcess();
    b.engine.input().pointerUp(-1, from + QPointF(0, 300));
    EXPECT_EQ(b.host.calls, QStringList({"add0 2", "swap"}));
    EXPECT_FALSE(cardBorder(card)->activeSelf());
}

TEST(HandCardCtrl, ACardWithoutATableIgnoresTouches)
{
    Band b;
    for (HandCardCtrl* ctrl : b.ctrls)
        ctrl->setHost(nullptr);
    b.engine.input().drag(b.centre(0), b.centre(1), 4);
    b.engine.input().click(b.centre(3));
    EXPECT_TRUE(b.host.calls.isEmpty());
}

TEST(CardMotion, ATurnShowsTheOtherSideAndKeepsTheCardsScale)
{
    engine::Engine engine;
    CardRegistry registry;
    engine::Node* card = registry.make(&engine.root(), 30, CardSide::Back);
    card->setScale(0.75);
    int done = 0;
    motion::turnToFace(card, 30, 0.125, 0.125, [&done] { ++done; });
    for (int i = 0; i < 10; ++i)
        engine.step(1.0 / 60);
    EXPECT_EQ(cardPicture(card), facePicture(30));
    EXPECT_LT(card->scale().x(), 0.75);
    for (int i = 0; i < 20; ++i)
        engine.step(1.0 / 60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(card->scale(), QPointF(0.75, 0.75));
    // A card gone in flight calls nothing back.
    motion::slideTo(card, QPointF(500, 0), 0.5, [&done] { ++done; });
    registry.clear();
    for (int i = 0; i < 40; ++i)
        engine.step(1.0 / 60);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace games::cards
