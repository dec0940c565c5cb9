#include "engine/paint_cache.h"
#include "engine/sprites.h"
#include "engine/widgets/image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdlib>
#include <functional>

using namespace engine;

namespace {

const QRectF kRect(10.4, 8.7, 60, 40); // lands on 10..70 and 9..49

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QImage painted(Image& image, double opacity = 1)
{
    QImage canvas(90, 60, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    image.paint(p, PaintContext{kRect, opacity, Qt::white});
    return canvas;
}

class ImagePaintTest : public ::testing::Test {
protected:
    void SetUp() override { PaintCache::clear(); }
    void TearDown() override { PaintCache::clear(); }
};

// Each change of look reaches the next paint: the kept picture of the old look is not reused.
TEST_F(ImagePaintTest, ShapeFollowsEveryChangeOfLook)
{
    struct Case {
        const char* name;
        std::function<void(Image&)> change;
        QPoint at;
        QColor before;
        QColor after;
    };
    const QColor fill(200, 40, 40);
    const Case cases[] = {
        {"border colour", [](Image& i) { i.setBorder(Qt::blue, 4); }, {40, 10}, Qt::green, Qt::blue},
        {"border width", [](Image& i) { i.setBorder(Qt::green, 12); }, {40, 18}, fill, Qt::green},
        {"corner radius", [](Image& i) { i.setCornerRadius(0); }, {11, 10}, Qt::black, Qt::green},
        {"colour", [](Image& i) { i.setColor(QColor(30, 90, 200)); }, {40, 30}, fill, QColor(30, 90, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        image.setColor(fill);
        image.setCornerRadius(12);
        image.setBorder(Qt::green, 4);
        EXPECT_LT(distance(painted(image).pixelColor(c.at), c.before), 30);
        c.change(image);
        EXPECT_LT(distance(painted(image).pixelColor(c.at), c.after), 30);
    }
    // Nothing drawn outside the whole-pixel rect.
    Image image;
    image.setColor(fill);
    image.setBorder(Qt::green, 2);
    const QImage canvas = painted(image);
    EXPECT_EQ(canvas.pixelColor(9, 30), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(70, 30), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(40, 8), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(40, 49), QColor(Qt::black));
}

TEST_F(ImagePaintTest, TintedSpriteIsKeptPerColourAndFollowsItsPicture)
{
    const QString sprite = QStringLiteral("image-test/white");
    QImage white(20, 20, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    ASSERT_TRUE(Sprites::addImage(sprite, white));

    struct Step {
        const char* name;
        QColor tint;
        double opacity;
        QColor seen;
    };
    const Step steps[] = {
        {"red", QColor(255, 0, 0), 1, QColor(255, 0, 0)},
        {"green", QColor(0, 255, 0), 1, QColor(0, 255, 0)},
        {"red again", QColor(255, 0, 0), 1, QColor(255, 0, 0)},
        {"red, half seen", QColor(255, 0, 0), 0.5, QColor(128, 0, 0)},
    };
    Image image(sprite);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        image.setColor(s.tint);
        const QImage canvas = painted(image, s.opacity);
        EXPECT_LT(distance(canvas.pixelColor(40, 30), s.seen), 6);
        EXPECT_EQ(canvas.pixelColor(9, 30), QColor(Qt::black));
        EXPECT_EQ(canvas.pixelColor(70, 30), QColor(Qt::black));
    }
    EXPECT_EQ(PaintCache::size(), 2 + 1); // a tint per colour, and the white picture scaled to it

    // The same name given another picture: the tint is made again from it.
    QImage grey(20, 20, QImage::Format_ARGB32_Premultiplied);
    grey.fill(QColor(128, 128, 128));
    ASSERT_TRUE(Sprites::addImage(sprite, grey));
    image.setColor(QColor(255, 0, 0));
    EXPECT_LT(distance(painted(image).pixelColor(40, 30), QColor(128, 0, 0)), 6);
}

// A clock's radial fill, drawn from a picture of its current step, shows what the whole
// picture shows through a pie of the fill, within a pixel of the pie's moving edge.
TEST_F(ImagePaintTest, RadialFillShowsThePieOfTheWholeWithinAPixel)
{
    const QRectF rect(12.5, 9.25, 160, 120);
    const auto paint = [&](Image& image, double pie) {
        QImage canvas(190, 150, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::black);
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (pie >= 0) { // the whole, through the pie as a clip: clockwise from twelve o'clock
            QPainterPath path;
            const QPointF c = rect.center();
            const double radius = std::hypot(rect.width(), rect.height());
            path.moveTo(c);
            path.arcTo(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 90, -360 * pie);
            path.closeSubpath();
            p.setClipPath(path);
        }
        image.paint(p, PaintContext{rect, 1, Qt::white});
        return canvas;
    };
    for (double amount : {0.03, 0.25, 0.4, 0.5, 0.77, 0.995}) {
        SCOPED_TRACE(amount);
        Image whole;
        whole.setColor(QColor(40, 200, 90));
        whole.setCornerRadius(18);
        whole.setBorder(QColor(250, 250, 250), 4);
        const QImage expected = paint(whole, amount);
        Image ring;
        ring.setColor(QColor(40, 200, 90));
        ring.setCornerRadius(18);
        ring.setBorder(QColor(250, 250, 250), 4);
        ring.setFill(Image::Fill::Radial, amount);
        const QImage shown = paint(ring, -1);
        int off = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                off += distance(shown.pixelColor(x, y), expected.pixelColor(x, y)) > 60;
        // The pie's edge from the middle to a corner is 100 pixels long.
        EXPECT_LE(off, 100);
        EXPECT_GT(distance(shown.pixelColor(int(rect.center().x()) + 2, int(rect.top()) + 20), QColor(Qt::black)), 60);
    }
}

} // namespace
