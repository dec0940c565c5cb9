// The window drags: one lock so that one window moves at a time, the follower that carries a
// window and keeps it on the screen, and a drag that ends when its window goes.
#include "core/ui/window_drag.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/node.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Windows and followers are siblings under one layer, and the raw pointers to them hold only while
// the engine keeps those nodes. DragLock is reached through static calls and not through the
// engine, so a test ends with its pointers lifted and the lock free for the next one.
class WindowDragTest : public ::testing::Test {
protected:
    Engine engine;
    Node* layer = nullptr;
    Node* aNode = nullptr;
    Node* bNode = nullptr;
    Node* aFollower = nullptr;
    Node* bFollower = nullptr;
    ui::WindowDrag* a = nullptr;
    ui::WindowDrag* b = nullptr;

    // Builds a window of 300 by 200 with a body covering y 20 to 80, and an inactive follower
    // beside it in the layer. The two nodes come back through the reference parameters. Without an
    // accepts function, a press anywhere on the window starts a drag. The layer must exist before
    // this is called.
    ui::WindowDrag* window(const QString& name, double x, Node*& out, Node*& follower,
                           std::function<bool(const Node*)> accepts = {})
    {
        Layout l(layer);
        Layout w = l.add(name);
        w.pos(x, 0).size(300, 200).rect(Qt::darkCyan);
        w.add(QStringLiteral("Body")).pos(0, 50).size(200, 60).rect(Qt::darkBlue);
        Layout f = l.add(name + QStringLiteral("Follower"));
        f.size(20, 20).active(false);
        f.component<ui::DragFollower>();
        out = w;
        follower = f;
        return w.node()->addComponent<ui::WindowDrag>(f.node(), std::move(accepts));
    }
    // The stretched layer shares its centre with the root, so window positions and at use the same
    // offsets. A covers x -550 to -250 and B 250 to 550, so no press can hit both. Multi-touch is
    // on because one test holds two pointers at once.
    void SetUp() override
    {
        Layout l(&engine.root(), "Layer");
        l.stretch();
        layer = l;
        a = window("A", -400, aNode, aFollower);
        b = window("B", 400, bNode, bFollower);
        engine.input().setMultiTouch(true);
        engine.step(0.01);
    }
    Input& input() { return engine.input(); }
    static QPointF at(double x, double y) { return {853 + x, 480 + y}; }
    void step() { engine.step(1.0 / 60); }
};

// A pointer past an edge is brought back to w inside it: 720 - 100 = 620 at the top, 1280 - 100 =
// 1180 at the right. This is no plain clamp, since a pointer exactly on the right edge stays at
// 1280. Vertically the edge itself already counts: y 0 becomes 100 and y 720 becomes 620.
TEST(DragFollowerHeld, KeepsTheFollowerOnTheScreen)
{
    const QSizeF screen(1280, 720);
    constexpr double w = 100;
    struct Case {
        const char* what;
        QPointF pointer;
        QPointF held;
    };
    const Case cases[] = {
        {"inside", {600, 300}, {600, 300}},
        {"above the top", {600, 720}, {600, 620}},
        {"below the bottom", {600, -5}, {600, 100}},
        {"at the bottom", {600, 0}, {600, 100}},
        {"past the right", {1281, 300}, {1180, 300}},
        {"on the right edge stays", {1280, 300}, {1280, 300}},
        {"past the left", {-30, 300}, {100, 300}},
        {"a corner", {-1, 900}, {100, 620}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::DragFollower::held(c.pointer, w, screen), c.held) << c.what;
}

// The press moves the window under its follower at once, but the follower catches up with the
// pointer only in a step. The pointer goes from (-400, -50) to (-200, 50), so the window must
// shift by (200, 100).
TEST_F(WindowDragTest, ThePressedWindowMovesUnderItsFollowerAndComesBackToFront)
{
    input().pointerDown(0, at(-400, -50));
    EXPECT_TRUE(a->dragging());
    EXPECT_TRUE(ui::DragLock::isDragging());
    EXPECT_EQ(aNode->parent(), aFollower);
    EXPECT_TRUE(aFollower->activeSelf());
    const QPointF before = aNode->worldPosition();
    input().pointerMove(0, at(-300, 0));
    input().pointerMove(0, at(-200, 50));
    step();
    EXPECT_EQ(aNode->worldPosition(), before + QPointF(200, 100));
    input().pointerUp(0, at(-200, 50));
    EXPECT_FALSE(a->dragging());
    EXPECT_FALSE(ui::DragLock::isDragging());
    EXPECT_EQ(aNode->parent(), layer);
    // The layer holds two windows and two followers, so A goes from index 0 to index 3 when it
    // returns.
    EXPECT_EQ(aNode->siblingIndex(), layer->childCount() - 1) << "fewer than 18 siblings: the last place";
    EXPECT_FALSE(aFollower->activeSelf());
    EXPECT_EQ(aNode->worldPosition(), before + QPointF(200, 100)) << "stays where it was dropped";
}

// Pointer 1 presses B while pointer 0 still drags A. The lock knows its holder, so lifting pointer
// 1 must not free it for A.
TEST_F(WindowDragTest, WhileOneWindowMovesAnotherDoesNot)
{
    input().pointerDown(0, at(-400, 0));
    const QPointF bBefore = bNode->worldPosition();
    input().pointerDown(1, at(400, 0));
    EXPECT_FALSE(b->dragging()) << "the lock is taken";
    input().pointerMove(1, at(300, 100));
    input().pointerMove(0, at(-350, 0));
    step();
    EXPECT_EQ(bNode->worldPosition(), bBefore);
    EXPECT_EQ(bNode->parent(), layer);
    input().pointerUp(1, at(300, 100));
    EXPECT_TRUE(a->dragging()) << "the other's release changes nothing";
    EXPECT_TRUE(ui::DragLock::heldBy(a));
    input().pointerUp(0, at(-350, 0));
    EXPECT_FALSE(ui::DragLock::isDragging());
}

// Hiding the window ends the drag inside setActive, with no step. The pointer is still down then,
// so its later release meets a window that has already let go.
TEST_F(WindowDragTest, AWindowHiddenMidDragLetsGo)
{
    input().pointerDown(0, at(-400, 0));
    ASSERT_TRUE(a->dragging());
    aNode->setActive(false);
    EXPECT_FALSE(a->dragging());
    EXPECT_FALSE(ui::DragLock::isDragging());
    EXPECT_EQ(aNode->parent(), layer) << "back under its parent";
    EXPECT_FALSE(aFollower->activeSelf());
    input().pointerUp(0, at(-400, 0));
    // The other window moves again.
    input().pointerDown(1, at(400, 0));
    EXPECT_TRUE(b->dragging());
    input().pointerUp(1, at(400, 0));
}

TEST_F(WindowDragTest, AWindowDestroyedMidDragLetsGo)
{
    input().pointerDown(0, at(-400, 0));
    ASSERT_TRUE(a->dragging());
    aNode->destroy();
    // Removes the node now instead of in the next step. From here on, a points to a destroyed
    // component, so only the lock and the follower are checked.
    engine.flushDestroyed();
    EXPECT_FALSE(ui::DragLock::isDragging());
    EXPECT_FALSE(aFollower->activeSelf());
    input().pointerUp(0, at(-400, 0));
    input().pointerDown(1, at(400, 0));
    EXPECT_TRUE(b->dragging());
    input().pointerUp(1, at(400, 0));
}

// The function gets the node that was pressed. At (0, -60) that is the window outside its body, so
// the press is refused and the lock stays free; (0, 50) lies on the body and starts the drag.
TEST_F(WindowDragTest, APressTheWindowRefusesStartsNothing)
{
    Node* cNode = nullptr;
    Node* cFollower = nullptr;
    ui::WindowDrag* c = window("C", 0, cNode, cFollower, [](const Node* pressed) {
        return pressed && pressed->name().endsWith(QStringLiteral("Body"));
    });
    step();
    input().pointerDown(0, at(0, -60));
    EXPECT_FALSE(c->dragging()) << "off the body";
    input().pointerUp(0, at(0, -60));
    EXPECT_FALSE(ui::DragLock::isDragging());
    input().pointerDown(0, at(0, 50));
    EXPECT_TRUE(c->dragging()) << "on the body";
    input().pointerUp(0, at(0, 50));
    EXPECT_FALSE(c->dragging());
}

} // namespace
