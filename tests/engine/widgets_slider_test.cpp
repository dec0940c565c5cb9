#include "engine/engine.h"
#include "engine/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Node* n = engine.root().createChild("volume");
        n->setSize(220, 20); // a round handle of radius 10 travels 200 units
        slider = n->addComponent<Slider>();
        slider->addOnValueChanged([this](double v) { changes.push_back(v); });
    }
    // World point at `x` units from the slider's left edge, on its middle line.
    QPointF at(double x) const
    {
        const QRectF r = slider->node()->rect();
        return slider->node()->localToWorld(QPointF(r.left() + x, r.center().y()));
    }

    Engine engine;
    Slider* slider = nullptr;
    std::vector<double> changes;
};

TEST_F(SliderTest, DragSetsTheValueUnderThePointerAndClamps)
{
    slider->setRange(0, 100);
    struct Case {
        double from, to, value;
    };
    const Case cases[] = {
        {10, 60, 25},     // 50 of 200 travel units
        {110, 210, 100},  // the right end of the travel
        {110, 400, 100},  // beyond the rect: clamped
        {60, -300, 0},
        {10, 160, 75},
    };
    for (const Case& c : cases) {
        engine.input().drag(at(c.from), at(c.to), 6);
        EXPECT_DOUBLE_EQ(slider->value(), c.value) << "dragged to " << c.to;
        EXPECT_FALSE(slider->isDragging());
    }
    engine.input().click(at(60));
    EXPECT_DOUBLE_EQ(slider->value(), 25);
    EXPECT_DOUBLE_EQ(changes.back(), 25);
}

TEST_F(SliderTest, WholeNumbersRangeAndNotANumber)
{
    slider->setRange(0, 10);
    slider->setWholeNumbers(true);
    engine.input().click(at(10 + 200 * 0.33));
    EXPECT_DOUBLE_EQ(slider->value(), 3);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    slider->setValue(nan);
    slider->setNormalizedValue(nan);
    slider->setRange(nan, 5);
    EXPECT_DOUBLE_EQ(slider->value(), 3);
    EXPECT_DOUBLE_EQ(slider->maxValue(), 10);

    slider->setRange(8, 2); // reversed: swapped, value pulled into it
    EXPECT_DOUBLE_EQ(slider->minValue(), 2);
    EXPECT_DOUBLE_EQ(slider->maxValue(), 8);
    EXPECT_DOUBLE_EQ(slider->value(), 3);
    slider->setValue(99);
    EXPECT_DOUBLE_EQ(slider->value(), 8);
    slider->setValue(4.6, false);
    EXPECT_DOUBLE_EQ(slider->value(), 5);
    EXPECT_DOUBLE_EQ(changes.back(), 8); // the silent set told nobody
    for (double v : changes)
        EXPECT_FALSE(std::isnan(v));

    slider->setRange(3, 3); // an empty range must not divide by zero
    EXPECT_DOUBLE_EQ(slider->normalizedValue(), 0);
    engine.input().click(at(150));
    EXPECT_DOUBLE_EQ(slider->value(), 3);
}

TEST_F(SliderTest, MovesGivenFillAndHandleNodes)
{
    Node* n = slider->node();
    Node* fill = n->createChild("fill");
    fill->setAnchors({0, 0}, {1, 1});
    fill->setSizeDelta({0, 0});
    fill->addComponent<Image>();
    Node* handle = n->createChild("handle");
    handle->setSize(20, 20);
    handle->addComponent<Image>();
    slider->setFillNode(fill);
    slider->setHandleNode(handle);

    // Without its own drawing the travel is the whole rect the handle is anchored in.
    engine.input().click(at(55));
    EXPECT_DOUBLE_EQ(slider->value(), 0.25);
    EXPECT_DOUBLE_EQ(fill->anchorMax().x(), 0.25);
    EXPECT_DOUBLE_EQ(fill->size().width(), 55);
    EXPECT_NEAR(handle->worldPosition().x(), at(55).x(), 1e-9);

    auto copy = n->clone();
    auto* copied = copy->getComponent<Slider>();
    EXPECT_EQ(copied->handleNode(), copy->findChild(u"handle"));
    EXPECT_EQ(copied->fillNode(), copy->findChild(u"fill"));
}

} // namespace
