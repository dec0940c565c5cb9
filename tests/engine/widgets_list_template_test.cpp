/*
 * Checks cloning rows from an inactive template node and clearing a list back to that template.
 * The fixture makes the template child 0 of the list and gives it a text and a toggle whose
 * checkmark is its own child, so the tests can compare pointers and text to see what a clone owns.
 * The clearing test runs the deferred and the immediate mode in turn on the same list.
 */
#include "engine/engine.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ListTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = engine.root().createChild("list");
        templ = list->createChild("row");
        templ->setActive(false);
        templ->addComponent<Text>("?");
        Node* mark = templ->createChild("mark");
        // The checkmark points into the template's own subtree, so a clone must have it remapped
        // to its own child.
        templ->addComponent<Toggle>()->setCheckmark(mark);
    }
    Engine engine;
    Node* list = nullptr;
    Node* templ = nullptr;
};

TEST_F(ListTemplateTest, ClonesAreActiveRowsWithTheirOwnParts)
{
    Node* a = cloneFromTemplate(templ);
    Node* b = cloneFromTemplate(templ);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(2), b); // appended at the end
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(templ->activeSelf());
    a->getComponent<Text>()->setText("một");
    EXPECT_EQ(templ->getComponent<Text>()->text(), "?");
    EXPECT_EQ(a->getComponent<Toggle>()->checkmark(), a->findChild(u"mark"));
    EXPECT_EQ(b->getComponent<Toggle>()->checkmark(), b->findChild(u"mark"));

    Node* other = engine.root().createChild("other");
    Node* c = cloneFromTemplate(templ, other);
    EXPECT_EQ(c->parent(), other);
    EXPECT_EQ(cloneFromTemplate(nullptr), nullptr);
}

TEST_F(ListTemplateTest, ClearKeepsOnlyTheTemplate)
{
    for (bool now : {false, true}) {
        SCOPED_TRACE(now ? "at once" : "deferred");
        for (int i = 0; i < 4; ++i)
            cloneFromTemplate(templ);
        // Child 0 is the template, so child 1 is the first clone.
        Weak<Node> row(list->child(1));
        clearExceptTemplate(list, templ, now);
        // A deferred clear leaves the row alive until the next step; an immediate one has
        // destroyed it on return.
        EXPECT_EQ(bool(row), now ? false : true);
        engine.step(0.016);
        EXPECT_FALSE(row);
        ASSERT_EQ(list->childCount(), 1);
        EXPECT_EQ(list->child(0), templ);
    }
    clearExceptTemplate(nullptr, templ); // harmless
}

} // namespace
