// How the engine asks Qt to draw, where pixels alone cannot tell: Qt's raster painter splits a
// blend of about a hundred spans or more over worker threads, and leaves its plain copies for
// span-by-span blending under a clip of more than one rectangle. Recorded on a device that
// draws nothing (see paint_recorder.h).
#include "engine/display_list.h"
#include "engine/engine.h"
#include "engine/paint_bands.h"
#include "engine/paint_cache.h"
#include "engine/renderer.h"
#include "engine/sprites.h"
#include "engine/widgets/image.h"
#include "tests/support/paint_recorder.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

using namespace engine;
using testsupport::PaintRecorder;
using Call = PaintRecorder::Call;

namespace {

class PaintCallsTest : public ::testing::Test {
protected:
    void SetUp() override { PaintCache::clear(); }
    void TearDown() override { PaintCache::clear(); }
};

Node* box(Node* parent, const QString& name, QPointF at, QSizeF size, const QColor& color)
{
    Node* n = parent->createChild(name);
    n->setPosition(at);
    n->setSize(size);
    n->addComponent<Image>()->setColor(color);
    return n;
}

int tallestClip(const std::vector<Call>& calls, Call::Kind kind)
{
    int tallest = 0;
    for (const Call& c : calls)
        if (c.kind == kind)
            tallest = std::max(tallest, c.clipped ? c.clip.boundingRect().height() : 100000);
    return tallest;
}

// Two separate changed places are drawn one rect at a time: no clip of several rects is ever
// set, and a picture across both is drawn once in each.
TEST_F(PaintCallsTest, ARegionOfSeveralRectsIsDrawnOneRectAtATime)
{
    Engine engine;
    box(&engine.root(), "back", {0, 0}, {1706, 960}, QColor(20, 60, 40));
    box(&engine.root(), "wide", {0, 0}, {1600, 300}, QColor(200, 30, 30, 160));
    DisplayList list;
    const QSize size(1706, 960);
    list.build(engine.root(), letterbox(size), QRect(QPoint(0, 0), size));
    const QRect left(100, 350, 200, 150);
    const QRect right(900, 420, 300, 200); // beside it: a region cuts the two into slivers
    PaintRecorder device(size);
    {
        QPainter p(&device);
        list.paint(p, QRegion(left) + QRegion(right));
    }
    ASSERT_FALSE(device.clipsSet().empty());
    for (const QRegion& clip : device.clipsSet()) {
        EXPECT_EQ(clip.rectCount(), 1);
        EXPECT_TRUE(left.contains(clip.boundingRect()) || right.contains(clip.boundingRect())) << clip.boundingRect().y();
    }
    // The opaque background once in each rect, not once per sliver.
    int backgroundDraws = 0;
    for (const Call& c : device.calls())
        backgroundDraws += c.kind == Call::Kind::Rects && c.color == QColor(20, 60, 40) ? 1 : 0;
    EXPECT_EQ(backgroundDraws, 2);
}

// A translucent fill taller than a band is drawn band by band; an opaque one at once.
TEST_F(PaintCallsTest, ATranslucentFillIsDrawnInBandsOfRows)
{
    struct Case {
        const char* name;
        QColor color;
        double opacity;
        int tallest; // the tallest clip a fill came under
    };
    const Case cases[] = {
        {"translucent", QColor(0, 0, 0, 120), 1, kEdgeSpanRows},
        {"opaque, half seen", QColor(10, 200, 10), 0.5, kEdgeSpanRows},
        {"opaque", QColor(10, 200, 10), 1, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintRecorder device(QSize(400, 400));
        QPainter p(&device);
        p.setOpacity(c.opacity);
        Image image;
        image.setColor(c.color);
        image.paint(p, PaintContext{QRectF(10.5, 10.25, 300, 300), 1, Qt::white});
        p.end();
        EXPECT_GE(device.calls().size(), c.tallest == 100000 ? 1u : 300u / kEdgeSpanRows);
        EXPECT_EQ(tallestClip(device.calls(), Call::Kind::Rects), c.tallest);
    }
}

// A picture kept for a turn is drawn through it in bands of rows, without smoothed polygon
// edges (its own clear border keeps the edge soft) but smoothly sampled.
TEST_F(PaintCallsTest, ATurnedPictureIsDrawnInBandsWithoutEdgeSmoothing)
{
    PaintRecorder device(QSize(600, 600));
    QPainter p(&device);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(300, 300);
    p.rotate(25);
    PaintCache::draw(p, QRectF(-100, -150, 200, 300), PaintKey(PaintKey::Kind::Sprite, QStringLiteral("turned")),
                     [](QPainter& cp, const QRectF& r) { cp.fillRect(r, Qt::red); });
    p.end();
    int images = 0;
    for (const Call& c : device.calls()) {
        if (c.kind != Call::Kind::Image)
            continue;
        ++images;
        EXPECT_FALSE(c.antialiased);
        EXPECT_TRUE(c.smooth);
        EXPECT_TRUE(c.clipped);
        EXPECT_LE(c.clip.boundingRect().height(), kOneSpanRows);
    }
    EXPECT_GE(images, 300 / kOneSpanRows);
}

// A picture given in any format is drawn as a premultiplied one: copied, never converted
// span by span on each draw.
TEST_F(PaintCallsTest, APictureOfAnyFormatIsCopiedPremultiplied)
{
    struct Case {
        const char* name;
        QImage::Format given;
        QImage::Format drawn;
    };
    const Case cases[] = {
        {"with alpha", QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied},
        {"grey", QImage::Format_Grayscale8, QImage::Format_RGB32},
        {"opaque", QImage::Format_RGB888, QImage::Format_RGB32},
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(QColor(10, 20, 200, c.given == QImage::Format_ARGB32 ? 128 : 255));
        const QString name = QStringLiteral("paint-calls/") + QLatin1String(c.name);
        ASSERT_TRUE(Sprites::addImage(name, picture.convertToFormat(c.given)));
        PaintRecorder device(QSize(100, 100));
        QPainter p(&device);
        Sprites::draw(p, QRectF(10, 10, 30, 20), name);
        p.end();
        ASSERT_EQ(device.calls().size(), 1u);
        EXPECT_EQ(device.calls()[0].format, c.drawn);
        EXPECT_FALSE(device.calls()[0].smooth);
    }
}

// A clock's radial fill is drawn from a picture of its step: no clip path on the screen.
TEST_F(PaintCallsTest, ARadialFillSetsNoClipPath)
{
    Image image;
    image.setColor(QColor(40, 200, 90));
    image.setCornerRadius(20);
    image.setFill(Image::Fill::Radial, 0.4);
    PaintRecorder device(QSize(300, 300));
    QPainter p(&device);
    image.paint(p, PaintContext{QRectF(20, 20, 160, 160), 1, Qt::white});
    p.end();
    ASSERT_EQ(device.calls().size(), 1u);
    EXPECT_EQ(device.calls()[0].kind, Call::Kind::Image);
    EXPECT_FALSE(device.calls()[0].clipPath);
}

// A missing picture's stand-in (a translucent rounded box with its name), however tall, is
// filled and stroked band by band, also while its picture is being made.
TEST_F(PaintCallsTest, APlaceholderIsDrawnInBandsOfRows)
{
    struct Case {
        const char* name;
        QRectF rect;
        double scale;
    };
    const Case cases[] = {
        {"tall", QRectF(10, 10, 200, 400), 1},
        {"scaled up", QRectF(5, 5, 120, 90), 3},
        {"low", QRectF(10, 10, 200, 6), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintRecorder device(QSize(600, 600));
        QPainter p(&device);
        p.scale(c.scale, c.scale);
        Sprites::drawPlaceholder(p, c.rect, QStringLiteral("missing/art"));
        p.end();
        // The box's own shapes, not its name's glyphs (a few rows, at the top).
        int shapes = 0;
        int tallest = 0;
        for (const Call& call : device.calls()) {
            const bool shape = call.kind == Call::Kind::Path || call.kind == Call::Kind::Polygon;
            if (!shape || call.target.height() < c.rect.height() / 2)
                continue;
            ++shapes;
            tallest = std::max(tallest, call.clipped ? call.clip.boundingRect().height() : 100000);
        }
        const int deviceRows = int(std::ceil(c.rect.height() * c.scale));
        EXPECT_GE(shapes, std::max(1, deviceRows / kShapeRows));
        EXPECT_LE(tallest, kShapeRows);
    }
}

// A rounded, bordered panel too large for the cache is drawn straight onto the screen; its fill
// and border go band by band there too.
TEST_F(PaintCallsTest, ARoundedPanelDrawnStraightIsDrawnInBandsOfRows)
{
    PaintCache::setBudget(0);
    Image image;
    image.setColor(QColor(30, 30, 60, 200));
    image.setCornerRadius(24);
    image.setBorder(QColor(240, 200, 80), 3);
    PaintRecorder device(QSize(600, 600));
    QPainter p(&device);
    p.translate(300, 300);
    p.rotate(10); // turned: never sliced, made whole
    image.paint(p, PaintContext{QRectF(-100, -200, 200, 400), 1, Qt::white});
    p.end();
    PaintCache::setBudget(PaintCache::kDefaultBudget);
    int shapes = 0;
    for (const Call& call : device.calls())
        shapes += call.kind == Call::Kind::Path || call.kind == Call::Kind::Polygon ? 1 : 0;
    EXPECT_GE(shapes, 400 / kShapeRows);
    EXPECT_LE(tallestClip(device.calls(), Call::Kind::Path), kShapeRows);
    EXPECT_LE(tallestClip(device.calls(), Call::Kind::Polygon), kShapeRows);
}

} // namespace
