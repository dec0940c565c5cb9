/*
 * Moves windows with simulated fingers and checks how the manager keeps track of them. Pressing a
 * Touchable adds it to the manager's touching list; lifting the finger, hiding the window or
 * calling RemoveTouchingGO() takes it out. A window's touchID is its place in that list, or -1
 * when it is not there, so it changes when an earlier window leaves. Its pointerId names the
 * finger holding it and does not depend on the list.
 */
#include "core/ui/draggable_window.h"
#include "core/ui/multi_finger_drag.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Two windows side by side; world points are on the y-up reference screen.
class DragTest : public ::testing::Test {
protected:
    Engine engine;
    Node* aNode = nullptr;
    Node* bNode = nullptr;
    ui::Touchable* a = nullptr;
    ui::Touchable* b = nullptr;
    ui::MultipleManager* manager = nullptr;

    // Returns the new window's Touchable and hands its node back through `out`. At 200 wide, the
    // windows at -300 and 300 do not overlap, so a press hits one of them at most.
    ui::Touchable* window(const QString& name, double x, Node*& out)
    {
        Layout w(&engine.root(), name);
        w.pos(x, 0).size(200, 150).rect(Qt::darkCyan);
        out = w;
        return w.component<ui::Touchable>();
    }
    void SetUp() override
    {
        a = window("A", -300, aNode);
        b = window("B", 300, bNode);
        manager = engine.root().addComponent<ui::MultipleManager>();
        manager->setDraggableMiniGameList({a, b});
        engine.step(0.01);
    }
    Input& input() { return engine.input(); }
    // Turns an offset from the screen's centre into a world point: the window placed at (-300, 0)
    // is at (553, 480).
    static QPointF at(double x, double y) { return {853 + x, 480 + y}; }
    std::vector<ui::Touchable*> touching() const { return manager->touchingGO(); }
};

TEST_F(DragTest, TwoFingersDragTwoWindowsAtOnce)
{
    input().pointerDown(0, at(-300, 0));
    input().pointerDown(1, at(300, 0));
    EXPECT_EQ(touching(), (std::vector<ui::Touchable*>{a, b}));
    EXPECT_EQ(a->touchID(), 0);
    EXPECT_EQ(b->touchID(), 1);

    // The fingers move in the opposite order to their presses, so a window has to be matched by
    // its finger and not by the order of events.
    input().pointerMove(1, at(250, -100));
    input().pointerMove(0, at(-250, 100));
    engine.step(0.01);
    EXPECT_EQ(aNode->worldPosition(), at(-250, 100));
    EXPECT_EQ(bNode->worldPosition(), at(250, -100));

    // The first finger lifts: the second window is now touch 0 and still follows its own finger.
    input().pointerUp(0, at(-250, 100));
    EXPECT_EQ(touching(), (std::vector<ui::Touchable*>{b}));
    EXPECT_EQ(a->touchID(), -1);
    EXPECT_EQ(b->touchID(), 0);
    input().pointerMove(1, at(100, -200));
    input().pointerMove(0, at(0, 0)); // a finger that is up moves nothing
    engine.step(0.01);
    EXPECT_EQ(bNode->worldPosition(), at(100, -200));
    EXPECT_EQ(aNode->worldPosition(), at(-250, 100));

    input().pointerUp(1, at(100, -200));
    EXPECT_TRUE(touching().empty());
    EXPECT_EQ(b->touchID(), -1);
}

TEST_F(DragTest, ASecondFingerOnAHeldWindowIsIgnored)
{
    input().pointerDown(0, at(-300, 0));
    // This point is still inside window A, which finger 0 already holds. Lifting the ignored
    // finger must not release the window either.
    input().pointerDown(1, at(-320, 10));
    EXPECT_EQ(touching(), (std::vector<ui::Touchable*>{a}));
    input().pointerUp(1, at(-320, 10));
    EXPECT_EQ(touching(), (std::vector<ui::Touchable*>{a}));
    EXPECT_EQ(a->pointerId(), 0);
}

TEST_F(DragTest, RemovingAWindowNotBeingDraggedStillRenumbers)
{
    input().pointerDown(0, at(300, 0));
    // A is not in the list, yet removing it must still clear its number and leave B, the one
    // really held, at 0.
    a->setTouchID(7); // stale
    manager->RemoveTouchingGO(a);
    EXPECT_EQ(touching(), (std::vector<ui::Touchable*>{b}));
    EXPECT_EQ(a->touchID(), -1);
    EXPECT_EQ(b->touchID(), 0);
}

TEST_F(DragTest, AHiddenWindowIsLetGo)
{
    input().pointerDown(0, at(-300, 0));
    input().pointerDown(1, at(300, 0));
    // No finger lifts and no frame passes: hiding the window is enough to drop it and to move B
    // from 1 to 0.
    aNode->setActive(false);
    EXPECT_EQ(touching(), (std::vector<ui::Touchable*>{b}));
    EXPECT_EQ(b->touchID(), 0);
}

TEST_F(DragTest, AManagerThatIsGoneIsNotCalled)
{
    EXPECT_EQ(a->addTouchingEvent().count(), 1);
    // The windows outlive the manager, so its subscriptions on their events have to end with it.
    manager->destroy();
    engine.step(0.01);
    EXPECT_EQ(a->addTouchingEvent().count(), 0);
    EXPECT_EQ(b->removeTouchingEvent().count(), 0);
    input().pointerDown(0, at(-300, 0)); // no crash, nobody listening
    input().pointerUp(0, at(-300, 0));
    EXPECT_FALSE(a->isHeld());
}

TEST_F(DragTest, ListingTheWindowsAgainDoesNotDoubleTheCalls)
{
    // A was already listed in SetUp and now comes twice more, yet it must keep a single
    // subscription; otherwise one press would list it several times.
    manager->setDraggableMiniGameList({a, b, a});
    EXPECT_EQ(a->addTouchingEvent().count(), 1);
    input().pointerDown(0, at(-300, 0));
    EXPECT_EQ(touching().size(), 1u);
}

} // namespace
