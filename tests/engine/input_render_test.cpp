/*
 * Pointer input, node placement, drawing and panel animation are checked against a real engine.
 * Tests build plain boxes on the root, send presses and drags at world points, and compare the
 * handler calls, which small probe components write to a shared log as "name:event" in the order
 * they happen. A test with several parts clears that log between them. World points have y up from
 * the bottom left corner, while pixels of the screenshot are counted down from the top.
 */
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/panel_pop.h"
#include "engine/renderer.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace engine;

namespace {

// Notes every pointer event it gets.
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    // Only the pointer is kept, so the list has to outlive the probe.
    explicit PointerProbe(QStringList* log) : m_log(log) {}
    QPointF dragged;
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onBeginDrag(const PointerEvent&) override { note("begin"); }
    // Movement is summed instead of logged, so the expected log does not depend on how many moves
    // a drag is split into.
    void onDrag(const PointerEvent& e) override { dragged += e.delta; }
    void onEndDrag(const PointerEvent&) override { note("end"); }

private:
    void note(const char* what) { m_log->append(node()->name() + ":" + what); }
    QStringList* m_log;
};

class InputTest : public ::testing::Test {
protected:
    // Declared before the engine and therefore destroyed after it, so probes on the engine's nodes
    // never hold a pointer to a dead list.
    QStringList log;
    Engine engine;

    Node* box(Node* parent, const QString& name, QPointF pos, QSizeF size)
    {
        Layout l(parent, name);
        l.pos(pos.x(), pos.y()).size(size.width(), size.height()).rect(Qt::gray);
        return l;
    }
    // World point of a node's centre: the root is centred on the reference screen.
    static QPointF centre(double x, double y) { return {853 + x, 480 + y}; }
};

// The boxes cover x -100 to 100 and -50 to 150, so x 80 lies in both and the later one wins. At
// -80 only the first is there. Hiding the upper box uncovers the lower one at once, and a point on
// no box gives null, not the root.
TEST_F(InputTest, HitsTheTopmostActiveTarget)
{
    Node* under = box(&engine.root(), "under", {0, 0}, {200, 200});
    Node* over = box(&engine.root(), "over", {50, 0}, {200, 200});
    EXPECT_EQ(engine.input().hitTest(centre(80, 0)), over);
    EXPECT_EQ(engine.input().hitTest(centre(-80, 0)), under);
    over->setActive(false);
    EXPECT_EQ(engine.input().hitTest(centre(80, 0)), under);
    EXPECT_EQ(engine.input().hitTest(centre(600, 0)), nullptr);
}

// The inner box reaches x 200 but its view ends at 50. The point at 150 is inside the inner box
// and still hits nothing, because clipping cuts the hit area too.
TEST_F(InputTest, ClippedChildrenAreHitOnlyInsideTheirViewport)
{
    Node* view = box(&engine.root(), "view", {0, 0}, {100, 100});
    view->setClipChildren(true);
    Node* inner = box(view, "inner", {0, 0}, {400, 40});
    EXPECT_EQ(engine.input().hitTest(centre(30, 0)), inner);
    EXPECT_EQ(engine.input().hitTest(centre(150, 0)), nullptr);
}

// The label lies over the button's centre and has no handler, so the events must climb to its
// parent. In the second half the row handles only clicks and the list only drags, so one press can
// end with either of them.
TEST_F(InputTest, ClickBubblesToTheFirstHandlerAndDragStopsTheClick)
{
    Node* button = box(&engine.root(), "button", {0, 0}, {200, 100});
    button->addComponent<PointerProbe>(&log);
    box(button, "label", {0, 0}, {100, 40}); // a picture on top without a handler
    engine.input().click(centre(0, 0));
    EXPECT_EQ(log, QStringList({"button:down", "button:up", "button:click"}));

    log.clear();
    Node* list = box(&engine.root(), "list", {0, -300}, {400, 200});
    // Without a click or press handler, this list can take part only once the pointer has moved
    // far enough for a drag.
    struct DragOnly : Component, BeginDragHandler, DragHandler, EndDragHandler {
        QStringList* log;
        QPointF dragged;
        explicit DragOnly(QStringList* l) : log(l) {}
        void onBeginDrag(const PointerEvent&) override { log->append("list:begin"); }
        void onDrag(const PointerEvent& e) override { dragged += e.delta; }
        void onEndDrag(const PointerEvent&) override { log->append("list:end"); }
    };
    auto* listProbe = list->addComponent<DragOnly>(&log);
    Node* row = box(list, "row", {0, 0}, {300, 50});
    struct ClickOnly : Component, PointerClickHandler {
        QStringList* log;
        explicit ClickOnly(QStringList* l) : log(l) {}
        void onPointerClick(const PointerEvent&) override { log->append("row:click"); }
    };
    row->addComponent<ClickOnly>(&log);
    // The press starts on the row but the list takes it as a drag: no click for the row.
    engine.input().drag(centre(0, -300), centre(0, -240), 6);
    EXPECT_EQ(log, QStringList({"list:begin", "list:end"}));
    log.clear();
    engine.input().click(centre(0, -300));
    EXPECT_EQ(log, QStringList({"row:click"}));
    // The drag ran from -300 to -240, and all 60 units arrive: the travel used up before the drag
    // began is not lost, and the click afterwards adds nothing.
    EXPECT_NEAR(listProbe->dragged.y(), 60, 1e-9);
}

// While pointer 0 is down, the press, move and release of pointer 1 leave no trace in the log.
// What counts is being the only finger, not the id: pointer 1 works normally once pointer 0 is up.
// With multi-touch on, the same two presses both arrive.
TEST_F(InputTest, WithMultiTouchOffASecondFingerDoesNothingUntilItLifts)
{
    Node* left = box(&engine.root(), "left", {-300, 0}, {200, 200});
    left->addComponent<PointerProbe>(&log);
    Node* right = box(&engine.root(), "right", {300, 0}, {200, 200});
    right->addComponent<PointerProbe>(&log);
    Input& input = engine.input();
    input.setMultiTouch(false);

    input.pointerDown(0, centre(-300, 0));
    input.pointerDown(1, centre(300, 0));
    input.pointerMove(1, centre(300, 60));
    input.pointerUp(1, centre(300, 60));
    EXPECT_FALSE(input.isPressed(1));
    input.pointerUp(0, centre(-300, 0));
    EXPECT_EQ(log, QStringList({"left:down", "left:up", "left:click"}));

    // Once the first finger is up, the next one is the only one again.
    log.clear();
    input.click(centre(300, 0), 1);
    EXPECT_EQ(log, QStringList({"right:down", "right:up", "right:click"}));

    log.clear();
    input.setMultiTouch(true);
    input.pointerDown(0, centre(-300, 0));
    input.pointerDown(1, centre(300, 0));
    EXPECT_EQ(log, QStringList({"left:down", "right:down"}));
}

// The cover has no handler, yet it still blocks the click. It is a sibling of the box and not a
// child, so an event on it would not climb to the box. The log holds just the first click.
TEST_F(InputTest, ClickNodeFindsCoveredNodes)
{
    Node* a = box(&engine.root(), "a", {0, 0}, {100, 100});
    a->addComponent<PointerProbe>(&log);
    EXPECT_TRUE(engine.input().clickNode(a));
    box(&engine.root(), "cover", {0, 0}, {300, 300});
    EXPECT_FALSE(engine.input().clickNode(a));
    EXPECT_EQ(log, QStringList({"a:down", "a:up", "a:click"}));
}

TEST_F(InputTest, ScreenshotShowsTheDrawnTree)
{
    Layout panel(&engine.root(), "panel");
    panel.size(400, 200).pos(-300, 0).rect(QColor(200, 30, 30)).inside([](Layout& p) {
        p.add("label").size(300, 60).text("Xin chào", 40, Qt::white);
    });
    const QImage shot = renderImage(engine);
    ASSERT_EQ(shot.size(), QSize(1706, 960));
    // In pixels the panel covers x 353 to 753 and y 380 to 580. The sample at (403, 560) lies
    // below the label, which ends at y 510, so no letter can change its colour.
    EXPECT_EQ(shot.pixelColor(853 - 300 - 150, 480 + 80), QColor(200, 30, 30)); // inside the panel
    EXPECT_EQ(shot.pixelColor(1500, 100), QColor(Qt::black));                  // outside
    // Counts bright pixels in a 300 by 40 strip within the label. The panel's red has a lightness
    // of 115, so only text can pass 200. Asking for just over 50 of 12,000 pixels keeps the check
    // independent of the font.
    int light = 0;
    for (int x = 853 - 450; x < 853 - 150; ++x)
        for (int y = 460; y < 500; ++y)
            light += shot.pixelColor(x, y).lightness() > 200;
    EXPECT_GT(light, 50) << "the text was not drawn";
}

// With anchor and pivot both at (0, 0), a position is measured from the root's bottom left corner
// and equals the world position. The turned node sits at the centre (853, 480); a quarter turn
// takes its child's offset (100, 0) to (0, 100), hence y 580. The tolerance covers the rounding of
// the rotation.
TEST_F(InputTest, YUpPlacementWithAnchorsAndPivot)
{
    Node* corner = engine.root().createChild("corner");
    corner->setAnchor(QPointF(0, 0));
    corner->setPivot(QPointF(0, 0));
    corner->setSize(100, 50);
    corner->setPosition(10, 20);
    EXPECT_EQ(corner->worldPosition(), QPointF(10, 20));
    Node* stretched = engine.root().createChild("full");
    stretched->stretchToParent();
    EXPECT_EQ(stretched->size(), QSizeF(1706, 960));
    Node* turned = engine.root().createChild("turned");
    turned->setRotation(90);
    Node* child = turned->createChild("c");
    child->setPosition(100, 0);
    EXPECT_NEAR(child->worldPosition().x(), 853, 1e-9);
    EXPECT_NEAR(child->worldPosition().y(), 580, 1e-9); // counter-clockwise
}

// The pop-in switches the hidden panel on and sets its scale to 0 right away, before any step, so
// it cannot appear at full size first. Five steps of 0.05 s are enough for either animation to
// finish, and closing ends with the callback run and the panel inactive.
TEST_F(InputTest, PanelPopsInAndOut)
{
    Node* panel = box(&engine.root(), "panel", {0, 0}, {100, 100});
    panel->setActive(false);
    panel::popIn(panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->scale().x(), 0);
    for (int i = 0; i < 5; ++i)
        engine.step(0.05);
    EXPECT_DOUBLE_EQ(panel->scale().x(), 1);
    bool closed = false;
    panel::popOut(panel, [&] { closed = true; });
    for (int i = 0; i < 5; ++i)
        engine.step(0.05);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace
