// A clock's radial fill worked out step by step, about its moving edge only, shows exactly
// what working it out whole for that step shows, whichever way the steps go.
#include "engine/widgets/ring_mask.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

using namespace engine;

namespace {

// Paints a translucent fill with smoothed edges and clear corners, so the comparisons below cover
// partly transparent pixels too.
QImage picture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(QColor(40, 200, 90, 220));
    p.setPen(QPen(QColor(250, 250, 250), 4));
    // The inset of 2 is half the pen's width of 4, which keeps the outline inside the image.
    p.drawRoundedRect(QRectF(QPointF(2, 2), QSizeF(size) - QSizeF(4, 4)), 18, 18);
    return image;
}

TEST(RingMaskTest, StepByStepShowsWhatAWholeWorkingShows)
{
    struct Case {
        const char* name;
        QSize size;
        QPointF scale;
        std::vector<double> amounts;
    };
    std::vector<double> emptying;
    // Gives 401 amounts from 1.0 down to 0.0, each 1/400 below the one before.
    for (int i = 400; i >= 0; --i)
        emptying.push_back(i / 400.0);
    // The short lists cross a half and a quarter in both directions, go back up to a full ring and
    // make long jumps, where working about the moving edge only has the most to get wrong.
    const Case cases[] = {
        {"a clock emptying", {120, 120}, {1, 1}, emptying},
        {"stretched, emptying", {150, 90}, {1.25, 0.75}, emptying},
        {"back and forth about a half and a quarter", {101, 77}, {1, 1}, {0.52, 0.51, 0.499, 0.49, 0.51, 0.26, 0.25, 0.24, 0.255}},
        {"a new turn, then a jump", {120, 120}, {1, 1}, {0.3, 1.0, 0.98, 0.6, 0.59, 0.02, 0.0, 0.01}},
        {"wide and flat, steps of a tenth across the quarters", {400, 60}, {1, 1}, {0.3, 0.2, 0.3, 0.7, 0.8, 0.7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage whole = picture(c.size);
        RingMask stepped;
        stepped.reset(whole, c.scale);
        for (double amount : c.amounts) {
            SCOPED_TRACE(amount);
            // A new mask has no earlier step to build on, while stepped carries its state through
            // the whole list of amounts.
            RingMask fresh;
            fresh.reset(whole, c.scale);
            const QImage shown = stepped.show(amount);
            // Stops at the first difference, since the steps after it build on the same mask.
            ASSERT_EQ(shown, fresh.show(amount));
            if (amount >= 1) {
                EXPECT_EQ(shown, whole);
            }
        }
    }
}

// The edges start at twelve o'clock and turn clockwise: a quarter shows the upper right.
TEST(RingMaskTest, AQuarterShowsTheUpperRight)
{
    // The picture is opaque everywhere, so alpha in the result comes from the mask alone. The
    // sampled points are the middles of the four quarters, far from the moving edges.
    QImage whole(100, 100, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::white);
    RingMask mask;
    mask.reset(whole, {1, 1});
    const QImage shown = mask.show(0.25);
    EXPECT_EQ(qAlpha(shown.pixel(75, 25)), 255);
    EXPECT_EQ(qAlpha(shown.pixel(25, 25)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(75, 75)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(25, 75)), 0);
    // Three quarters clockwise from the top leave out just the upper left, so the lower left is
    // shown and (25, 25) is not.
    EXPECT_EQ(qAlpha(mask.show(0.75).pixel(25, 75)), 255);
    EXPECT_EQ(qAlpha(mask.show(0.75).pixel(25, 25)), 0);
    EXPECT_EQ(qAlpha(mask.show(0).pixel(75, 25)), 0);
}

} // namespace
