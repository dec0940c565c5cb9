/*
 * Drives buttons through the engine's input as a pointer would and checks what comes out: click
 * callbacks, the pressed state and the colour shown. The fixture owns one engine and one click
 * counter, and every button from makeButton adds to that counter. Tests that loop over cases
 * destroy their node and step the engine before the next case, so that buttons do not pile up on
 * the same spot. The last test checks that a cloned button shares neither callbacks nor colour nor
 * label with its template.
 */
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The rect is in the node's own coordinates while the pointer calls take world points, hence the
// conversion.
QPointF centreOf(const Node* n)
{
    return n->localToWorld(n->rect().center());
}

class ButtonTest : public ::testing::Test {
protected:
    Node* makeButton(const QString& name, QPointF at)
    {
        Node* n = engine.root().createChild(name);
        n->setPosition(at);
        n->setSize(200, 80);
        n->addComponent<Image>()->setColor(QColor(200, 40, 40));
        auto* b = n->addComponent<Button>();
        // Every button made here counts into the same member, so a test with two buttons sees the
        // clicks of both in it.
        b->addOnClick([this] { ++clicks; });
        return n;
    }

    Engine engine;
    int clicks = 0;
};

// Everything but a live, interactable button must ignore a real click at its world point.
TEST_F(ButtonTest, ClickReachesOnlyALiveInteractableButton)
{
    struct Case {
        const char* name;
        std::function<void(Node*, Button*)> prepare;
        // An exact count and not a yes or no, so a callback that ran twice for one click would
        // fail the normal case.
        int clicks;
    };
    const Case cases[] = {
        {"normal", [](Node*, Button*) {}, 1},
        {"not interactable", [](Node*, Button* b) { b->setInteractable(false); }, 0},
        {"component disabled", [](Node*, Button* b) { b->setEnabled(false); }, 0},
        {"node inactive", [](Node* n, Button*) { n->setActive(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        Node* n = makeButton("b", {300, 200});
        c.prepare(n, n->getComponent<Button>());
        // Runs a frame between the change and the click, so the click meets a scene that has been
        // updated with it.
        engine.step(0.016);
        engine.input().click(centreOf(n));
        EXPECT_EQ(clicks, c.clicks);
        n->destroy();
        engine.step(0.016);
    }
}

// A click needs press and release on the same node. Here the press is on one button and the
// release on the other, so neither may fire.
TEST_F(ButtonTest, NoClickWhenPressedThenReleasedOverAnotherNode)
{
    Node* a = makeButton("a", {-300, 0});
    Node* b = makeButton("b", {300, 0});
    int otherClicks = 0;
    // Added beside the callback from makeButton, which stays: a click on this button would raise
    // both counters.
    b->getComponent<Button>()->addOnClick([&] { ++otherClicks; });
    engine.input().pointerDown(-1, centreOf(a));
    engine.input().pointerMove(-1, centreOf(b));
    engine.input().pointerUp(-1, centreOf(b));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_FALSE(a->getComponent<Button>()->isPressed());
}

// The pressed look darkens the Image on the node, or the node's tint when there is none,
// and gives the exact colour back on release.
TEST_F(ButtonTest, PressedLookDarkensThenRestores)
{
    for (bool withImage : {true, false}) {
        SCOPED_TRACE(withImage ? "image" : "node tint");
        Node* n = engine.root().createChild("b");
        n->setSize(200, 80);
        auto* hit = n->addComponent<Text>("OK");
        // Without an Image the node needs something else the pointer can hit, so the text is made
        // a target in both rounds.
        hit->setRaycastTarget(true);
        Image* image = withImage ? n->addComponent<Image>() : nullptr;
        if (image)
            image->setColor(QColor(100, 200, 250));
        n->setColor(QColor(250, 250, 250));
        auto* b = n->addComponent<Button>();
        // Taken before any press as the colour to come back to; the lambda below reads the current
        // colour at each call.
        const QColor rest = image ? image->color() : n->color();
        auto shown = [&] { return image ? image->color() : n->color(); };

        engine.input().pointerDown(-1, centreOf(n));
        EXPECT_TRUE(b->isPressed());
        EXPECT_LT(shown().lightnessF(), rest.lightnessF());
        if (image) {
            EXPECT_EQ(n->color(), QColor(250, 250, 250)); // only the target changes
        }
        engine.input().pointerUp(-1, centreOf(n));
        EXPECT_EQ(shown(), rest);

        // Being not interactable also changes the colour, by the same rule: it must return to
        // exactly the resting one.
        b->setInteractable(false);
        EXPECT_NE(shown(), rest);
        b->setInteractable(true);
        EXPECT_EQ(shown(), rest);
        n->destroy();
        engine.step(0.016);
    }
}

TEST_F(ButtonTest, CloneKeepsSettingsButNotCallbacks)
{
    Node* n = makeButton("tmpl", {0, 0});
    n->createChild("label")->addComponent<Text>("Vào");
    auto* b = n->getComponent<Button>();
    b->setClickSound("click");
    // Greyed before cloning on purpose: the copy starts from the greyed look and must still know
    // the true colour when it is enabled again below.
    b->setInteractable(false);
    Node* copy = engine.root().addChild(n->clone());
    auto* cb = copy->getComponent<Button>();
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->clickSound(), "click");
    EXPECT_FALSE(cb->interactable());
    EXPECT_EQ(cb->onClickCount(), 0);
    cb->setInteractable(true);
    EXPECT_EQ(copy->getComponent<Image>()->color(), QColor(200, 40, 40)); // the copy's own image restored
    EXPECT_NE(n->getComponent<Image>()->color(), QColor(200, 40, 40));   // the template stays greyed
    // The caption goes to the Text on the child node. The template's label keeps its old text,
    // which shows that the clone has its own children.
    cb->setCaption("Chơi");
    EXPECT_EQ(copy->find(u"label")->getComponent<Text>()->text(), "Chơi");
    EXPECT_EQ(n->find(u"label")->getComponent<Text>()->text(), "Vào");
}

} // namespace
