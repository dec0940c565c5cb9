#include "engine/engine.h"
#include "engine/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

QPointF centreOf(const Node* n)
{
    return n->localToWorld(n->rect().center());
}

class ToggleTest : public ::testing::Test {
protected:
    // A toggle with a box to hit and a checkmark child, under `parent`.
    Toggle* makeToggle(Node* parent, const QString& name, double x, ToggleGroup* group)
    {
        Node* n = parent->createChild(name);
        n->setPosition(x, 0);
        n->setSize(60, 60);
        n->addComponent<Image>();
        Node* mark = n->createChild("check");
        mark->setSize(30, 30);
        mark->addComponent<Image>()->setColor(Qt::green);
        auto* t = n->addComponent<Toggle>();
        t->setCheckmark(mark);
        t->setGroup(group);
        t->addOnValueChanged([this, name](bool on) { log << name + (on ? "+" : "-"); });
        return t;
    }
    QString states(const std::vector<Toggle*>& toggles) const
    {
        QString s;
        for (Toggle* t : toggles)
            s += t->isOn() ? '1' : '0';
        return s;
    }

    QStringList log; // outlives the engine
    Engine engine;
};

TEST_F(ToggleTest, GroupKeepsAtMostOneOn)
{
    Node* bar = engine.root().createChild("tabs");
    auto* group = bar->addComponent<ToggleGroup>();
    std::vector<Toggle*> tabs{makeToggle(bar, "a", -100, group), makeToggle(bar, "b", 0, group),
                              makeToggle(bar, "c", 100, group)};
    engine.step(0.016); // the group's start turns the first one on
    EXPECT_EQ(states(tabs), "100");
    EXPECT_TRUE(tabs[0]->checkmark()->activeSelf());
    EXPECT_FALSE(tabs[1]->checkmark()->activeSelf());

    struct Step {
        int click;
        bool allowSwitchOff;
        const char* after;
    };
    const Step steps[] = {
        {1, false, "010"},
        {1, false, "010"}, // clicking the one that is on leaves it on
        {2, false, "001"},
        {2, true, "000"},  // unless switching off is allowed
        {0, true, "100"},
    };
    for (const Step& s : steps) {
        group->setAllowSwitchOff(s.allowSwitchOff);
        engine.input().click(centreOf(tabs[size_t(s.click)]->node()));
        EXPECT_EQ(states(tabs), s.after) << "after clicking " << s.click;
        for (Toggle* t : tabs)
            EXPECT_EQ(t->checkmark()->activeSelf(), t->isOn());
    }
    EXPECT_EQ(log, QStringList({"a+", "a-", "b+", "b-", "c+", "c-", "a+"}));

    log.clear();
    tabs[2]->setIsOn(true, false);
    EXPECT_EQ(states(tabs), "001");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ToggleTest, NotInteractableIgnoresClicks)
{
    Toggle* t = makeToggle(&engine.root(), "t", 0, nullptr);
    t->setInteractable(false);
    engine.input().click(centreOf(t->node()));
    EXPECT_FALSE(t->isOn());
    t->setInteractable(true);
    engine.input().click(centreOf(t->node()));
    EXPECT_TRUE(t->isOn());
}

// A row cloned from a template points at its own checkmark, and at the shared group when the
// group is outside the template; a cloned group owns its cloned toggles.
TEST_F(ToggleTest, CloneRemapsCheckmarkAndGroup)
{
    Node* list = engine.root().createChild("list");
    auto* shared = list->addComponent<ToggleGroup>();
    Toggle* templ = makeToggle(list, "row", 0, shared);
    templ->node()->setActive(false);
    Toggle* first = makeToggle(list, "first", -200, shared);
    first->setIsOn(true);

    Node* row = cloneFromTemplate(templ->node());
    auto* copy = row->getComponent<Toggle>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->checkmark(), row->findChild(u"check"));
    EXPECT_EQ(copy->group(), shared);
    copy->setIsOn(true);
    EXPECT_FALSE(first->isOn());
    EXPECT_TRUE(row->findChild(u"check")->activeSelf());
    EXPECT_FALSE(templ->checkmark()->activeSelf());

    // The whole bar with its own group, cloned.
    Node* bar = engine.root().createChild("bar");
    auto* own = bar->addComponent<ToggleGroup>();
    makeToggle(bar, "x", -50, own)->setIsOn(true);
    makeToggle(bar, "y", 50, own);
    Node* bar2 = engine.root().addChild(bar->clone());
    auto* own2 = bar2->getComponent<ToggleGroup>();
    auto* x2 = bar2->findChild(u"x")->getComponent<Toggle>();
    auto* y2 = bar2->findChild(u"y")->getComponent<Toggle>();
    EXPECT_EQ(x2->group(), own2);
    EXPECT_EQ(y2->group(), own2);
    y2->setIsOn(true);
    EXPECT_FALSE(x2->isOn());
    EXPECT_TRUE(bar->findChild(u"x")->getComponent<Toggle>()->isOn()); // the original group is untouched
}

} // namespace

// A switch with two looks: the off mark shows exactly while the checkmark does not, through
// clicks, quiet sets and a clone.
TEST_F(ToggleTest, TheOffMarkShowsWhileOff)
{
    Toggle* t = makeToggle(&engine.root(), "switch", 0, nullptr);
    Node* off = t->node()->createChild("off");
    off->setSize(30, 30);
    t->setOffMark(off);
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(t->checkmark()->activeSelf());
    t->setIsOn(true, false);
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(t->checkmark()->activeSelf());
    engine.input().click(centreOf(t->node()));
    EXPECT_FALSE(t->isOn());
    EXPECT_TRUE(off->activeSelf());

    Node* copy = engine.root().addChild(t->node()->clone());
    auto* t2 = copy->getComponent<Toggle>();
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->offMark(), copy->findChild(u"off"));
    t2->setIsOn(true);
    EXPECT_FALSE(copy->findChild(u"off")->activeSelf());
    EXPECT_TRUE(off->activeSelf()) << "the original keeps its own look";
}
