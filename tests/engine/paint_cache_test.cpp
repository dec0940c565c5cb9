#include "engine/paint_cache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

const QSize kCanvas(120, 90);

// Every test starts from an empty cache at the usual budget and leaves it so.
class PaintCacheTest : public ::testing::Test {
protected:
    void SetUp() override { PaintCache::clear(); }
    void TearDown() override
    {
        PaintCache::setBudget(PaintCache::kDefaultBudget);
        PaintCache::clear();
    }
};

// A drawing with edges that any resampling would soften: two fills and an antialiased ring.
void testDrawing(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(200, 30, 30));
    p.fillRect(QRectF(r.topLeft(), r.size() / 2), QColor(20, 40, 220));
    p.setPen(QPen(QColor(30, 220, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
}

// The picture as it should be made at `pixels` for a target of `size`, written apart from
// the cache so one fault cannot hide in both.
QImage referencePicture(QSize pixels, QSizeF size)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(pixels.width() / size.width(), pixels.height() / size.height());
    testDrawing(p, QRectF(QPointF(0, 0), size));
    return image;
}

QImage blankCanvas()
{
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    return canvas;
}

PaintKey key(const QString& name)
{
    return PaintKey(PaintKey::Kind::Sprite, name);
}

// Draws through the cache into a fresh canvas under `transform`, counting how often the
// picture had to be made.
QImage drawn(const QTransform& transform, const QRectF& target, const PaintKey& k, int* made = nullptr,
             double opacity = 1)
{
    QImage canvas = blankCanvas();
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Smoothing left on by a caller must not soften a 1:1 copy.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setOpacity(opacity);
    p.setTransform(transform);
    PaintCache::draw(p, target, k, [made](QPainter& cp, const QRectF& r) {
        if (made)
            ++*made;
        testDrawing(cp, r);
    });
    return canvas;
}

TEST_F(PaintCacheTest, MovedOrScaledPictureLandsOnWholePixelsAsAPlainCopy)
{
    struct Case {
        const char* name;
        QTransform transform;
        QRectF target;
        QRect device; // where it must land
        bool mirrorX;
        double opacity;
    };
    const Case cases[] = {
        {"whole translation", QTransform::fromTranslate(10, 20), {0, 0, 30, 20}, {10, 20, 30, 20}, false, 1},
        {"fractional translation", QTransform::fromTranslate(10.3, 20.6), {0, 0, 30, 20}, {10, 21, 30, 20}, false, 1},
        {"fractional target", QTransform(), {5.5, 7.25, 30, 20}, {6, 7, 30, 20}, false, 1},
        // 10.1..40.3 rounds to 30 pixels where a rounded-up size would give 31.
        {"fractional size", QTransform::fromTranslate(10.1, 20.1), {0, 0, 30.2, 20.2}, {10, 20, 30, 20}, false, 1},
        {"half-transparent", QTransform::fromTranslate(40.7, 3.2), {0, 0, 30, 20}, {41, 3, 30, 20}, false, 0.5},
        // Edges rounded, not the size: 4.95..34.95 and 6.15..21.15 on the device.
        {"scaled", QTransform::fromScale(1.5, 1.5), {3.3, 4.1, 20, 10}, {5, 6, 30, 15}, false, 1},
        {"mirrored", QTransform(-1, 0, 0, 1, 50.4, 0), {0, 0, 30, 20}, {20, 0, 30, 20}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintCache::clear();
        const std::optional<DeviceBlit> snapped = PaintCache::snap(c.transform, c.target);
        ASSERT_TRUE(snapped);
        EXPECT_EQ(snapped->rect, c.device);
        EXPECT_EQ(snapped->mirrorX, c.mirrorX);

        QImage expected = blankCanvas();
        {
            QPainter p(&expected);
            p.setOpacity(c.opacity);
            const QImage picture = referencePicture(c.device.size(), c.target.size());
            p.drawImage(c.device.topLeft(), c.mirrorX ? picture.mirrored(true, false) : picture);
        }
        int made = 0;
        EXPECT_EQ(drawn(c.transform, c.target, key("panel"), &made, c.opacity), expected);
        // Again from the cache, unchanged.
        EXPECT_EQ(drawn(c.transform, c.target, key("panel"), &made, c.opacity), expected);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(PaintCache::size(), 1);
    }
}

TEST_F(PaintCacheTest, TurnedOrStretchedPictureStillFillsItsTarget)
{
    struct Case {
        const char* name;
        QTransform transform;
    };
    const QRectF target(-20, -15, 40, 30);
    const Case cases[] = {
        {"stretched", QTransform::fromScale(2.5, 1.7).translate(24, 26)},
        {"turned a little", QTransform::fromTranslate(60, 45).rotate(30)},
        {"turned a quarter", QTransform::fromTranslate(60, 45).rotate(90).scale(1.3, 1.3)},
        {"sheared", QTransform::fromTranslate(60, 45).shear(0.4, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage canvas = blankCanvas();
        {
            QPainter p(&canvas);
            p.setTransform(c.transform);
            PaintCache::draw(p, target, key("solid"),
                             [](QPainter& cp, const QRectF& r) { cp.fillRect(r, QColor(250, 200, 0)); });
        }
        // Points well inside the target, mapped to the device, are filled; far outside is not.
        for (const QPointF inside : {QPointF(0, 0), QPointF(-16, -11), QPointF(16, -11), QPointF(-16, 11), QPointF(16, 11)}) {
            const QPoint at = c.transform.map(inside).toPoint();
            EXPECT_EQ(canvas.pixelColor(at), QColor(250, 200, 0)) << at.x() << "," << at.y();
        }
        EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(canvas.pixelColor(119, 89), QColor(Qt::black));
        PaintCache::clear();
    }
}

TEST_F(PaintCacheTest, DifferentPicturesNeverShareAnEntry)
{
    struct Case {
        const char* name;
        PaintKey first;
        PaintKey second;
        QRectF firstTarget;
        QRectF secondTarget;
        QTransform secondTransform; // the first is drawn unmoved
        bool sameHash;
    };
    PaintKey collided = key("cards/back");
    collided.name = QStringLiteral("cards/front"); // forced: same name hash, another name
    const QRectF box(0, 0, 40, 40);
    const Case cases[] = {
        {"another name, same hash", key("cards/back"), collided, box, box, {}, true},
        {"another name", key("cards/back"), key("cards/front"), box, box, {}, false},
        {"another kind", key("cards/back"), PaintKey(PaintKey::Kind::Placeholder, "cards/back"), box, box, {}, false},
        {"another look", PaintKey(PaintKey::Kind::Shape, {}, {1, 2}), PaintKey(PaintKey::Kind::Shape, {}, {1, 3}), box,
         box, {}, false},
        // 40 device pixels both times, from a 40 and a 20 wide drawing.
        {"another drawing size", key("cards/back"), key("cards/back"), box, {0, 0, 20, 20}, QTransform::fromScale(2, 2),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintCache::clear();
        EXPECT_EQ(c.first.hash() == c.second.hash(), c.sameHash);
        int madeRed = 0;
        int madeBlue = 0;
        const auto paint = [](const QTransform& t, const QRectF& target, const PaintKey& k, const QColor& color, int* made) {
            QImage canvas = blankCanvas();
            QPainter p(&canvas);
            p.setTransform(t);
            PaintCache::draw(p, target, k, [&](QPainter& cp, const QRectF& r) {
                ++*made;
                cp.fillRect(r, color);
            });
            return canvas.pixelColor(10, 10);
        };
        EXPECT_EQ(paint({}, c.firstTarget, c.first, Qt::red, &madeRed), QColor(Qt::red));
        EXPECT_EQ(paint(c.secondTransform, c.secondTarget, c.second, Qt::blue, &madeBlue), QColor(Qt::blue));
        EXPECT_EQ(paint({}, c.firstTarget, c.first, Qt::green, &madeRed), QColor(Qt::red)); // kept, not remade
        EXPECT_EQ(madeRed, 1);
        EXPECT_EQ(madeBlue, 1);
        EXPECT_EQ(PaintCache::size(), 2);
    }
}

TEST_F(PaintCacheTest, ByteBudgetEvictsTheLeastRecentlyDrawn)
{
    // Room for three 10 x 10 pictures (400 bytes each).
    PaintCache::setBudget(3 * 400);
    struct Step {
        const char* name;
        bool made;
    };
    const Step steps[] = {
        {"a", true}, {"b", true},  {"c", true}, {"a", false}, {"d", true}, // b was least recent
        {"c", false}, {"d", false}, {"a", false}, {"b", true},              // now c was
        {"c", true},  {"a", false},
    };
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++ << " draws " << s.name);
        int made = 0;
        drawn({}, {0, 0, 10, 10}, key(QString::fromLatin1(s.name)), &made);
        EXPECT_EQ(made, s.made ? 1 : 0);
        EXPECT_LE(PaintCache::bytes(), PaintCache::budget());
    }
    EXPECT_EQ(PaintCache::size(), 3);
    EXPECT_EQ(PaintCache::bytes(), 3 * 400);

    // A smaller budget drops the least recent at once: a and c stay, b goes.
    PaintCache::setBudget(2 * 400);
    EXPECT_EQ(PaintCache::size(), 2);
    int made = 0;
    drawn({}, {0, 0, 10, 10}, key("a"), &made);
    drawn({}, {0, 0, 10, 10}, key("c"), &made);
    EXPECT_EQ(made, 0);
    drawn({}, {0, 0, 10, 10}, key("b"), &made);
    EXPECT_EQ(made, 1);
}

TEST_F(PaintCacheTest, PictureLargerThanTheBudgetIsDrawnUncached)
{
    PaintCache::setBudget(1000); // a 20 x 20 picture needs 1600 bytes
    struct Case {
        const char* name;
        PaintCache::Uncached uncached;
        QColor corner; // the make clears its corner: only a layer of its own keeps the canvas
    };
    const Case cases[] = {
        {"direct", PaintCache::Uncached::Direct, QColor(0, 0, 0, 0)},
        {"layer", PaintCache::Uncached::Layer, QColor(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int made = 0;
        for (int round = 0; round < 2; ++round) {
            QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::blue);
            QPainter p(&canvas);
            p.translate(30.4, 40.2);
            PaintCache::draw(
                p, {0, 0, 20, 20}, key("big"),
                [&made](QPainter& cp, const QRectF& r) {
                    ++made;
                    cp.fillRect(r, Qt::red);
                    cp.setCompositionMode(QPainter::CompositionMode_Clear);
                    cp.fillRect(QRectF(r.topLeft(), QSizeF(5, 5)), Qt::transparent);
                },
                PaintCache::Keep::Always, c.uncached);
            p.end();
            EXPECT_EQ(canvas.pixelColor(40, 50), QColor(Qt::red));
            EXPECT_EQ(canvas.pixelColor(49, 59), QColor(Qt::red)); // on whole pixels: 30..50, 40..60
            EXPECT_EQ(canvas.pixelColor(50, 60), QColor(Qt::blue));
            EXPECT_EQ(canvas.pixelColor(31, 41), c.corner);
        }
        EXPECT_EQ(made, 2);
        EXPECT_EQ(PaintCache::size(), 0);
        EXPECT_EQ(PaintCache::bytes(), 0);
    }
}

TEST_F(PaintCacheTest, RepeatedOnlyPictureIsKeptOnItsSecondDrawAtOneSize)
{
    struct Step {
        QSizeF size;
        bool kept; // after this draw
    };
    const Step steps[] = {{{30, 20}, false}, {{31, 20}, false}, {{31, 20}, true}, {{31, 20}, true}};
    int made = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.size.width());
        QImage canvas = blankCanvas();
        QPainter p(&canvas);
        PaintCache::draw(
            p, {QPointF(0, 0), s.size}, key("photo"),
            [&made](QPainter& cp, const QRectF& r) {
                ++made;
                cp.fillRect(r, Qt::red);
            },
            PaintCache::Keep::WhenRepeated);
        p.end();
        EXPECT_EQ(canvas.pixelColor(int(s.size.width()) - 1, 19), QColor(Qt::red));
        EXPECT_EQ(canvas.pixelColor(int(s.size.width()), 19), QColor(Qt::black));
        EXPECT_EQ(PaintCache::size(), s.kept ? 1 : 0);
    }
    EXPECT_EQ(made, 3); // drawn twice directly, then made once and copied
}

// The cache holds what the last two screens drew: when a screen ends, the pictures it did not
// draw leave; one drawn on every screen stays.
TEST_F(PaintCacheTest, PicturesLeaveWhenAScreenEndsWithoutDrawingThem)
{
    // Sizes of their own, so that the bytes kept tell which pictures are.
    const QRectF lobby(0, 0, 30, 20);
    const QRectF table(0, 0, 20, 10);
    const QRectF shell(0, 0, 10, 10);
    const qsizetype lobbyBytes = 30 * 20 * 4;
    const qsizetype tableBytes = 20 * 10 * 4;
    const qsizetype shellBytes = 10 * 10 * 4;
    struct Screen {
        bool lobby;
        bool table;
        qsizetype kept; // once it ended
    };
    const Screen screens[] = {
        {true, false, lobbyBytes + shellBytes},
        {false, true, tableBytes + shellBytes},
        {false, true, tableBytes + shellBytes},
        {true, false, lobbyBytes + shellBytes},
        {false, false, shellBytes},
    };
    int made = 0;
    int step = 0;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(step++);
        drawn({}, shell, key("shell"), &made);
        if (screen.lobby)
            drawn({}, lobby, key("lobby"));
        if (screen.table)
            drawn({}, table, key("table"));
        // While the screen shows, what the one before drew is still there.
        EXPECT_GE(PaintCache::bytes(), screen.kept);
        PaintCache::screenChanged();
        EXPECT_EQ(PaintCache::bytes(), screen.kept);
    }
    EXPECT_EQ(made, 1); // the picture every screen drew was never made again
}

// While a picture's pixel size moves from frame to frame (a card turning over), a screen's
// frames draw it from the size kept last, scaled, and say so; once it is asked for at one
// size twice it is made at that size. A single picture (a screenshot) is always exact.
TEST_F(PaintCacheTest, APictureWhosePixelSizeMovesIsDrawnFromItsKeptSizeUntilItHoldsStill)
{
    const QRectF target(0, 0, 40, 30);
    int made = 0;
    drawn({}, target, key("card"), &made);
    ASSERT_EQ(made, 1);
    PaintCache::takeStandIn();
    {
        const PaintCache::AllowStandIns standIns;
        for (double scale : {0.9, 0.8, 0.7, 0.6}) {
            SCOPED_TRACE(scale);
            const QImage canvas = drawn(QTransform::fromScale(scale, 1), target, key("card"), &made);
            EXPECT_EQ(made, 1);
            EXPECT_TRUE(PaintCache::takeStandIn());
            // Scaled, not left out: the picture's corner colours fill the new width.
            EXPECT_EQ(canvas.pixelColor(2, 2), QColor(20, 40, 220));
            EXPECT_EQ(canvas.pixelColor(int(40 * scale) - 2, 27), QColor(200, 30, 30));
            EXPECT_EQ(canvas.pixelColor(int(40 * scale) + 1, 27), QColor(Qt::black));
        }
        const QImage still = drawn(QTransform::fromScale(0.6, 1), target, key("card"), &made);
        EXPECT_EQ(made, 2);
        EXPECT_FALSE(PaintCache::takeStandIn());
        EXPECT_EQ(still, drawn(QTransform::fromScale(0.6, 1), target, key("card"), &made));
        EXPECT_EQ(made, 2);
    }
    drawn(QTransform::fromScale(0.5, 1), target, key("card"), &made);
    EXPECT_EQ(made, 3);
    EXPECT_FALSE(PaintCache::takeStandIn());
}

// A large panel, one colour inside its rounded and bordered edges, is kept only as large as
// its corners need and looks as when kept whole.
TEST_F(PaintCacheTest, ALargePanelIsKeptAtItsCornersSizeAndLooksAsKeptWhole)
{
    const auto panel = [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(QColor(40, 60, 150, 200));
        p.setPen(QPen(QColor(230, 200, 80), 3));
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 14, 14);
    };
    const QSizeF corner(17, 17); // inset, radius and half the pen inward
    struct Case {
        const char* name;
        QTransform transform;
        QRectF target;
    };
    const Case cases[] = {
        {"on whole pixels", QTransform::fromTranslate(4, 3), {0, 0, 330, 240}},
        {"moved by a fraction", QTransform::fromTranslate(4.4, 3.7), {0, 0, 330, 240}},
        {"scaled", QTransform::fromScale(1.5, 1.25), {2, 2, 220, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto paint = [&](bool sliced) {
            PaintCache::clear();
            QImage canvas(360, 260, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::black);
            QPainter p(&canvas);
            p.setTransform(c.transform);
            if (sliced)
                PaintCache::drawSliced(p, c.target, key("panel"), corner, panel);
            else
                PaintCache::draw(p, c.target, key("panel"), panel);
            return canvas;
        };
        const QImage whole = paint(false);
        const qsizetype wholeBytes = PaintCache::bytes();
        const QImage sliced = paint(true);
        EXPECT_LT(PaintCache::bytes() * 20, wholeBytes);
        int off = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QColor a = whole.pixelColor(x, y);
                const QColor b = sliced.pixelColor(x, y);
                off += std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) > 1;
            }
        EXPECT_EQ(off, 0);
    }
}

} // namespace
