/*
 * Small UI behaviours are run here inside a real engine: a test builds a few nodes, attaches the
 * component, then drives it with presses, drags or plain frames and reads the nodes back. Time
 * passes only through engine.step, so a delay is checked by counting steps on both sides of it.
 * Pointer input goes in at world points, which the at helper measures from the centre of the root.
 * Engines are built afresh for each test or case, so timers and thresholds start clean, but the
 * chat scroll hooks are set through free functions and are cleared by the test that sets them.
 */
#include "core/ui/chat_list_drag_hook.h"
#include "core/ui/chat_scroll_hooks.h"
#include "core/ui/chat_swipe.h"
#include "core/ui/destroy_after_seconds.h"
#include "core/ui/drag_threshold_scale.h"
#include "core/ui/drag_threshold_util.h"
#include "core/ui/loading_handover.h"
#include "core/ui/press_handler.h"
#include "core/ui/press_swallower.h"
#include "core/ui/self_hiding_highlight.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Turns an offset from the screen centre into a world point: 853 and 480 are half of the 1706 by
// 960 reference screen. With y up, at(-100, 0) is 100 units left of the centre.
QPointF at(double x, double y)
{
    return {853 + x, 480 + y};
}

// Presses of the chat's slide button at the given times; where the chat ends.
struct SlideCase {
    std::vector<double> presses;
    double endY;
};
void PrintTo(const SlideCase& c, std::ostream* os)
{
    *os << c.presses.size() << " presses, 0.." << c.presses.back() << " s";
}

class ChatSlide : public ::testing::TestWithParam<SlideCase> {};

// The chat starts at y -200 and a press sends it to the other end, so an odd number of presses
// ends at 100 and an even number at -200. Presses 0.03 s apart arrive while the chat is still on
// its way, which must not leave it between the two ends.
TEST_P(ChatSlide, EndsExactlyUpOrDownHoweverQuickThePresses)
{
    Engine engine;
    Layout chat(&engine.root(), "Chat");
    chat.pos(0, -200).size(400, 600);
    Layout button = chat.add("Swipe");
    button.size(80, 80).rect(Qt::gray);
    button.component<Button>();
    auto* slide = button.component<ui::Other_1>();
    double t = 0;
    for (double press : GetParam().presses) {
        // Steps up to the moment of the press. The 1e-9 absorbs the rounding of repeated 0.01
        // additions, which could otherwise add one frame too many.
        for (; t + 1e-9 < press; t += 0.01)
            engine.step(0.01);
        // The button is a child of the chat and travels with it, so the press is aimed at the node
        // and not at a fixed point.
        ASSERT_TRUE(engine.input().clickNode(button));
    }
    // Another 0.5 s after the last press lets the slide come to rest before the position is
    // compared.
    for (int f = 0; f < 50; ++f)
        engine.step(0.01);
    EXPECT_NEAR(chat.node()->position().y(), GetParam().endY, 1e-6);
    EXPECT_EQ(slide->swipeCount(), int(GetParam().presses.size()));
}

INSTANTIATE_TEST_SUITE_P(Presses, ChatSlide,
                         ::testing::Values(SlideCase{{0}, 100}, SlideCase{{0, 0.5}, -200}, SlideCase{{0, 0.1}, -200},
                                           SlideCase{{0, 0.05, 0.1}, 100}, SlideCase{{0, 0.03, 0.06, 0.09}, -200}));

// The owner is inactive while the component is added and given its icon, so the icon is already
// set when the owner becomes active. Switching the owner off puts the scale back to 1 at once,
// with no step in between.
TEST(ChatSlideTurn, TurnsWhileEnabledAndRestsWhenDisabled)
{
    Engine engine;
    Layout holder(&engine.root(), "Holder");
    Layout icon = holder.add("Icon");
    icon.size(50, 50).rect(Qt::white);
    Layout owner = holder.add("Slide");
    owner.active(false);
    owner.component<ui::Other_1>()->setRtfs({icon});
    owner.active(true);
    engine.step(1.0);
    EXPECT_NE(icon.node()->scale(), QPointF(1, 1));
    owner.active(false);
    EXPECT_EQ(icon.node()->scale(), QPointF(1, 1));
}

struct DensityCase {
    double dpi;
    int correctorTH; // baseTH 6 at 210 dpi
    int start, raised;
};
void PrintTo(const DensityCase& c, std::ostream* os)
{
    *os << c.dpi << " dpi";
}

class Density : public ::testing::TestWithParam<DensityCase> {};

// The start threshold is set before the util is added, and one step runs before the results are
// read. The input must end up with the util's raised value, not with the corrector's own.
TEST_P(Density, ThresholdsFollowTheScreen)
{
    const DensityCase& c = GetParam();
    Engine engine;
    Node* n = engine.root().createChild("EventSystem");
    auto* corrector = n->addComponent<ui::DragCorrector>();
    corrector->setScreenDpi(c.dpi);
    engine.input().setDragThreshold(c.start);
    auto* util = n->addComponent<ui::DragThresholdUtil>();
    util->setScreenDpi(c.dpi);
    engine.step(0.01);
    EXPECT_EQ(corrector->dragTH(), c.correctorTH);
    EXPECT_EQ(util->threshold(), c.raised);
    EXPECT_EQ(engine.input().dragThreshold(), c.raised) << "the engine's input uses it";
}

// The corrector's values are 6 * dpi / 210 cut to a whole number: 200 dpi gives 5.71, so 5. The
// raised values fit start * dpi / 160, also cut, but never below the start: 420 dpi gives 26.25,
// so 26, while 120 dpi gives 7.5 and stays at 10. A dpi of 0 leaves both at their base.
INSTANTIATE_TEST_SUITE_P(Screens, Density,
                         ::testing::Values(DensityCase{420, 12, 10, 26}, DensityCase{200, 5, 10, 12},
                                           DensityCase{210, 6, 10, 13}, DensityCase{120, 3, 10, 10},
                                           DensityCase{160.9, 4, 7, 7}, DensityCase{0, 6, 10, 10}));

// On a 420 dpi screen the threshold of 10 becomes 26: a button in a scroll list keeps its
// click for a press that moves less, and the list scrolls only past it.
TEST(DragThreshold, TheRaisedThresholdDecidesBetweenClickAndDrag)
{
    // Travels of 25 and 27 sit on either side of the raised threshold of 26; both are past the
    // original 10, so they would scroll if it had not been raised.
    const struct {
        double travel;
        bool clicked;
        bool scrolled;
    } cases[] = {{0, true, false}, {20, true, false}, {25, true, false}, {27, false, true}, {60, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.travel);
        Engine engine;
        engine.input().setDragThreshold(10);
        engine.root().createChild("EventSystem")->addComponent<ui::DragThresholdUtil>()->setScreenDpi(420);
        engine.step(0.01);
        Layout view(&engine.root(), "List");
        view.size(300, 300).clip();
        // Anchor and pivot are both at the top edge, so the content rests at y 0 and any other y
        // means that the list has scrolled. At 900 high in a view of 300 it has room to move.
        Layout content = view.add("Content").anchor(0.5, 1).pivot(0.5, 1).size(300, 900);
        view.component<ScrollView>();
        int clicks = 0;
        Layout row = content.add("Row").anchor(0.5, 1).pivot(0.5, 1).size(300, 100).rect(Qt::blue);
        row.component<Button>()->addOnClick([&] { ++clicks; });
        const QPointF on = row.node()->localToWorld(row.node()->rect().center());
        engine.input().drag(on, on + QPointF(0, c.travel), 6);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        EXPECT_EQ(content.node()->position().y() != 0, c.scrolled) << content.node()->position().y();
    }
}

TEST(Timed, DestroyAfterFiveSecondsAndHideTheHighlightAfterThree)
{
    Engine engine;
    // The weak handle turns false once the node is destroyed, so the test can ask about it without
    // touching a dead node.
    Weak<Node> doomed(engine.root().createChild("Doomed"));
    doomed->addComponent<ui::DestroyAfterSeconds>();
    Node* glow = engine.root().createChild("Glow");
    Node* highlighted = engine.root().createChild("Highlighted");
    highlighted->setActive(false);
    highlighted->addComponent<ui::HighlightSmt>()->setGojs({glow});
    highlighted->setActive(true);
    for (int f = 0; f < 29; ++f)
        engine.step(0.1);
    EXPECT_TRUE(glow->activeSelf());
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_FALSE(glow->activeSelf());
    for (int f = 0; f < 18; ++f)
        engine.step(0.1);
    EXPECT_TRUE(doomed);
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_FALSE(doomed);
}

// The inner area covers x 50 to 150 of the outer one. The point at -100 therefore reaches the
// outer handler directly, while the click at 100 lands on the inner node and must not travel up to
// its parent.
TEST(Pointer, PressRunsOnDownAndHoldSwallowsIt)
{
    Engine engine;
    Layout outer(&engine.root(), "Outer");
    outer.size(400, 400).rect(Qt::gray);
    int presses = 0;
    outer.component<ui::PressHandler>()->OnPress().subscribe([&] { ++presses; });
    Layout inner = outer.add("Inner");
    inner.pos(100, 0).size(100, 100).rect(Qt::red).with<ui::BtnHoldEvent>();
    engine.input().pointerDown(-1, at(-100, 0));
    EXPECT_EQ(presses, 1) << "on the way down, before any release";
    engine.input().pointerUp(-1, at(-100, 0));
    engine.input().click(at(100, 0));
    EXPECT_EQ(presses, 1) << "the hold area keeps the press to itself";
}

// Kind 0 calls the first hook and kind 1 the second; kind 2 calls neither, so three drags leave
// two entries. Once the shell node is destroyed, a drag on the kind 0 list adds nothing.
TEST(ChatLists, EndOfDragCallsTheShellHookOfItsKind)
{
    Engine engine;
    QStringList calls;
    auto* shell = engine.root().createChild("Shell");
    ui::setChatScrollHooks(shell, {[&] { calls << "lines"; }, [&] { calls << "pm"; }});
    std::vector<ui::MyScrollView*> lists;
    for (int kind = 0; kind < 3; ++kind) {
        Layout view(&engine.root(), QStringLiteral("List%1").arg(kind));
        view.pos(-500 + 500 * kind, 0).size(300, 300).clip();
        view.add("Content").anchor(0.5, 1).pivot(0.5, 1).size(300, 900);
        view.component<ScrollView>();
        auto* hook = view.component<ui::MyScrollView>();
        hook->setType(kind);
        lists.push_back(hook);
    }
    for (int kind = 0; kind < 3; ++kind)
        engine.input().drag(at(-500 + 500 * kind, 0), at(-500 + 500 * kind, 100));
    EXPECT_EQ(calls, QStringList({"lines", "pm"}));
    shell->destroy();
    engine.step(0.01);
    engine.input().drag(at(-500, 0), at(-500, 100));
    EXPECT_EQ(calls.size(), 2) << "the shell is gone";
    // The hooks capture the local calls list by reference, so they are removed before it goes out
    // of scope.
    ui::clearChatScrollHooks();
}

// The scene is registered before the component is added, since the builder has to be known when
// the hand-over asks for it by name. One step is enough for it to run.
TEST(SceneHandOver, LoadsTheLoadingScene)
{
    Engine engine;
    bool built = false;
    engine.scenes().registerScene("Loading", [&](Node&) { built = true; });
    engine.root().createChild("Bundle")->addComponent<ui::AssetBundleScene>();
    engine.step(0.01);
    EXPECT_TRUE(built);
    EXPECT_EQ(engine.scenes().activeScene(), "Loading");
}

} // namespace
