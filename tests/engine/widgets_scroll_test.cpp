#include "engine/engine.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 400 x 300 viewport with a content anchored to its top edge, stretched across, fitted
// to a vertical list with padding and spacing.
class ScrollTest : public ::testing::Test {
protected:
    static constexpr double kViewH = 300;
    static constexpr double kPad = 10;
    static constexpr double kGap = 4;

    void SetUp() override
    {
        view = engine.root().createChild("chat");
        view->setSize(400, kViewH);
        view->addComponent<Image>()->setColor(QColor(20, 20, 30));
        scroll = view->addComponent<ScrollView>();
        content = view->createChild("Content");
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5, 1});
        content->setSizeDelta({0, 0});
        list = content->addComponent<ListLayout>();
        list->setPadding(QMarginsF(kPad, kPad, kPad, kPad));
        list->setSpacing(kGap);
        list->setFitToContent(true);
        templ = content->createChild("line");
        templ->setSize(100, 40);
        templ->setActive(false);
    }
    Node* addLine(double height)
    {
        Node* line = cloneFromTemplate(templ);
        line->setSize(line->size().width(), height);
        return line;
    }
    // Top and bottom edges of a node in the viewport's space (y-up).
    std::pair<double, double> edges(const Node* n) const
    {
        const QRectF r = (n->worldTransform() * view->worldTransform().inverted()).mapRect(n->rect());
        return {r.bottom(), r.top()};
    }
    QPointF viewCentre() const { return view->localToWorld(view->rect().center()); }

    Engine engine;
    Node* view = nullptr;
    Node* content = nullptr;
    Node* templ = nullptr;
    ScrollView* scroll = nullptr;
    ListLayout* list = nullptr;
};

TEST_F(ScrollTest, LinesOfDifferentHeightsStackWithoutGaps)
{
    const double heights[] = {50, 80, 120, 50, 80};
    std::vector<Node*> lines;
    for (double h : heights)
        lines.push_back(addLine(h));
    engine.step(0.016);

    EXPECT_DOUBLE_EQ(content->size().height(), 2 * kPad + 380 + 4 * kGap);
    const auto [contentTop, contentBottom] = edges(content);
    double expectTop = contentTop - kPad;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto [top, bottom] = edges(lines[i]);
        EXPECT_NEAR(top, expectTop, 1e-9) << "line " << i;
        EXPECT_NEAR(top - bottom, heights[i], 1e-9);
        EXPECT_NEAR(lines[i]->size().width(), 400 - 2 * kPad, 1e-9); // stretched across
        expectTop = bottom - kGap;
    }
    EXPECT_NEAR(expectTop + kGap - kPad, contentBottom, 1e-9);
}

TEST_F(ScrollTest, HeightsFromWrappedTexts)
{
    list->setSizeFromText(true);
    const QString texts[] = {"a: xin chào", QString("b: ") + QString("rất dài ").repeated(30)};
    std::vector<Node*> lines;
    for (const QString& s : texts) {
        Node* line = cloneFromTemplate(templ);
        line->addComponent<Text>(s, 22)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lines.push_back(line);
    }
    list->layoutNow();
    const double h0 = lines[0]->size().height();
    const double h1 = lines[1]->size().height();
    EXPECT_GT(h1, 2.5 * h0); // the long one wraps onto several lines
    EXPECT_NEAR(edges(lines[0]).second - kGap, edges(lines[1]).first, 1e-9);
}

TEST_F(ScrollTest, DragAndWheelStayWithinBoundsAndNormalizedPositionFollows)
{
    for (double h : {50, 80, 120, 50, 80, 120, 90}) // 590 + padding and gaps: 634, 334 hidden
        addLine(h);
    scroll->setInertia(false);
    engine.step(0.016);
    const double hidden = content->size().height() - kViewH;
    ASSERT_DOUBLE_EQ(hidden, 334);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-9); // starts at the top
    EXPECT_NEAR(content->position().y(), 0, 1e-9);

    struct Case {
        double dragUp;   // pointer travel; positive is upwards
        double position; // content's anchored y after it
    };
    const Case cases[] = {
        {100, 100}, {150, 250}, {200, 334}, // the last one stops at the bottom
        {-50, 284}, {-1000, 0},              // and back past the top
    };
    for (const Case& c : cases) {
        engine.input().drag(viewCentre(), viewCentre() + QPointF(0, c.dragUp), 8);
        engine.step(0.016);
        EXPECT_NEAR(content->position().y(), c.position, 1e-6) << "drag " << c.dragUp;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - c.position / hidden, 1e-9);
    }

    scroll->setVerticalNormalizedPosition(0.5);
    EXPECT_NEAR(content->position().y(), hidden / 2, 1e-9);
    scroll->scrollToBottom();
    EXPECT_NEAR(edges(content).second, view->rect().top(), 1e-9);
    engine.input().scroll(viewCentre(), QPointF(0, 15)); // one notch up
    EXPECT_NEAR(content->position().y(), hidden - 40, 1e-9);
    engine.input().scroll(viewCentre(), QPointF(0, -15 * 5));
    EXPECT_NEAR(content->position().y(), hidden, 1e-9);
    scroll->scrollToTop();
    EXPECT_NEAR(content->position().y(), 0, 1e-9);
}

TEST_F(ScrollTest, ShortContentStaysAtTheTop)
{
    addLine(50);
    engine.step(0.016);
    engine.input().drag(viewCentre(), viewCentre() + QPointF(0, 120), 6);
    scroll->scrollToBottom();
    engine.step(0.016);
    EXPECT_NEAR(content->position().y(), 0, 1e-9);
}

// The chat's way: add a line, wait for the end of the frame, go to the bottom and push the
// content past it; the next frame pulls it back, so the newest line is in view.
Routine addAndScroll(ScrollView* scroll, Node* content, double h)
{
    co_await EndOfFrame{};
    scroll->setNormalizedPosition({0, 0});
    content->setPosition(content->position() + QPointF(0, 2 * h));
}

TEST_F(ScrollTest, NewLineScrolledIntoViewAfterEndOfFrame)
{
    for (int i = 0; i < 6; ++i)
        addLine(80);
    engine.step(0.016);
    Node* newest = addLine(120);
    engine.routines().start(scroll, addAndScroll(scroll, content, 120));
    engine.step(0.016); // lays out, then the routine runs at the end of the frame
    engine.step(0.016); // pulled back within bounds
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-9);
    EXPECT_NEAR(edges(newest).second, view->rect().top() + kPad, 1e-9);
    EXPECT_NEAR(edges(content).second, view->rect().top(), 1e-9);
}

// A drag that starts on a row's button scrolls the list and does not click the button.
TEST_F(ScrollTest, DragStartingOnAButtonScrollsInstead)
{
    templ->addComponent<Image>();
    int clicks = 0;
    for (int i = 0; i < 10; ++i)
        addLine(80)->addComponent<Button>()->addOnClick([&] { ++clicks; });
    scroll->setInertia(false);
    engine.step(0.016);
    Node* row = content->child(2);
    const QPointF on = row->localToWorld(row->rect().center());
    engine.input().drag(on, on + QPointF(0, 60), 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->position().y(), 60, 1e-9);
    EXPECT_FALSE(row->getComponent<Button>()->isPressed());
    engine.input().click(row->localToWorld(row->rect().center()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, InertiaCarriesAFlickAndStopsAtTheEnd)
{
    for (int i = 0; i < 20; ++i)
        addLine(80);
    engine.step(0.016);
    engine.input().pointerDown(-1, viewCentre());
    for (int i = 1; i <= 6; ++i) {
        engine.input().pointerMove(-1, viewCentre() + QPointF(0, 20 * i));
        engine.step(0.016);
    }
    engine.input().pointerUp(-1, viewCentre() + QPointF(0, 120));
    const double released = content->position().y();
    engine.step(0.016);
    EXPECT_GT(content->position().y(), released);
    for (int i = 0; i < 300; ++i)
        engine.step(0.016);
    EXPECT_NEAR(scroll->velocity().y(), 0, 1e-9);
    EXPECT_LE(content->position().y(), content->size().height() - kViewH + 1e-9);
}

} // namespace
