/*
 * Draws named pictures onto a small black canvas and checks the resulting pixels, and in several
 * tests also how many entries PaintCache holds. The tests cover a picture at its own size,
 * pictures scaled or turned, one drawn repeatedly at a single scaled size, an SVG found through a
 * search path, and names served by registered painters. Drawing goes through drawnSprite, so cases
 * differ just in name, transform and rect. The cache is emptied around each test, but nothing here
 * takes back added pictures, search paths or painters, so each test uses names of its own.
 */
#include "engine/paint_cache.h"
#include "engine/sprites.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>

using namespace engine;

namespace {

const QSize kCanvas(120, 90);
const QColor kBlack(Qt::black);

class SpritesTest : public ::testing::Test {
protected:
    // The tests compare exact entry counts, so an entry left behind by another test would fail
    // them.
    void SetUp() override { PaintCache::clear(); }
    void TearDown() override { PaintCache::clear(); }
};

// An opaque picture with hard edges between its quarters, which any resampling would blur.
QImage quarters(QSize size, const QColor& a, const QColor& b)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(a);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height() / 2, b);
    // Starts at the middle but keeps the full size, so it runs past the image and is clipped: at
    // 30x20 it spans 15..45 by 10..30, of which 15..30 by 10..20 lands.
    p.fillRect(size.width() / 2, size.height() / 2, size.width(), size.height(), b);
    return image;
}

// The rect is in local coordinates and the transform carries it onto the canvas. Antialiasing is
// on, so an edge left between two pixels would show as a blend with the black ground.
QImage drawnSprite(const QString& name, const QTransform& transform, const QRectF& rect)
{
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(kBlack);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setTransform(transform);
    Sprites::draw(p, rect, name);
    return canvas;
}

TEST_F(SpritesTest, LoadedPictureAtItsOwnSizeIsCopiedOntoWholePixels)
{
    const QImage picture = quarters({30, 20}, Qt::red, Qt::blue);
    ASSERT_TRUE(Sprites::addImage(QStringLiteral("sprites-test/own-size"), picture));
    struct Case {
        const char* name;
        QTransform transform;
        QPoint at;
    };
    // The offset goes to the nearest whole pixel and a half goes up: 12.4 gives 12, 30.7 gives 31,
    // 12.5 gives 13.
    const Case cases[] = {
        {"whole", QTransform::fromTranslate(12, 30), {12, 30}},
        {"fractional", QTransform::fromTranslate(12.4, 30.7), {12, 31}},
        {"half way", QTransform::fromTranslate(12.5, 30.5), {13, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected(kCanvas, QImage::Format_ARGB32_Premultiplied);
        expected.fill(kBlack);
        // The temporary painter ends with this statement, so the expected image is finished before
        // it is compared.
        QPainter(&expected).drawImage(c.at, picture);
        EXPECT_EQ(drawnSprite(QStringLiteral("sprites-test/own-size"), c.transform, {0, 0, 30, 20}), expected);
        EXPECT_EQ(PaintCache::size(), 0); // nothing to make: the picture itself is copied
    }
}

TEST_F(SpritesTest, ScaledOrTurnedPictureFillsItsTarget)
{
    const QColor fill(40, 200, 90);
    QImage solid(16, 16, QImage::Format_ARGB32_Premultiplied);
    solid.fill(fill);
    ASSERT_TRUE(Sprites::addImage(QStringLiteral("sprites-test/solid"), solid));
    struct Case {
        const char* name;
        QTransform transform;
        QRectF rect;
    };
    // Targets must stay clear of the two canvas corners read below: the stretched one reaches from
    // 10.3, 5.6 to 100.3, 75.6 on a canvas of 120x90.
    const Case cases[] = {
        {"stretched", QTransform::fromTranslate(10.3, 5.6), {0, 0, 90, 70}},
        {"shrunk", QTransform::fromTranslate(40, 30), {0, 0, 10, 12}},
        {"scaled by the painter", QTransform::fromScale(3.2, 2.1), {4, 6, 16, 16}},
        {"turned", QTransform::fromTranslate(60, 45).rotate(35), {-20, -15, 40, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage canvas = drawnSprite(QStringLiteral("sprites-test/solid"), c.transform, c.rect);
        // Samples sit a fifth of the way in from each side, away from blended edges. For the 90x70
        // rect the first corner is 18, 14, which maps to 28.3, 19.6 and is read at pixel 28, 20.
        const QRectF inner = c.rect.adjusted(c.rect.width() / 5, c.rect.height() / 5, -c.rect.width() / 5,
                                             -c.rect.height() / 5);
        for (const QPointF inside : {inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
            EXPECT_EQ(canvas.pixelColor(c.transform.map(inside).toPoint()), fill);
        EXPECT_EQ(canvas.pixelColor(0, 0), kBlack);
        EXPECT_EQ(canvas.pixelColor(119, 89), kBlack);
    }
}

TEST_F(SpritesTest, PictureKeptAtOneScaledSizeLooksAsWhenDrawnDirectly)
{
    const QString name = QStringLiteral("sprites-test/kept");
    ASSERT_TRUE(Sprites::addImage(name, quarters({16, 16}, Qt::red, Qt::blue)));
    const QTransform at = QTransform::fromTranslate(20.2, 10.7);
    const QImage first = drawnSprite(name, at, {0, 0, 48, 40});
    EXPECT_EQ(PaintCache::size(), 0); // once is no reason to keep a copy
    const QImage second = drawnSprite(name, at, {0, 0, 48, 40});
    EXPECT_EQ(PaintCache::size(), 1);
    // The third draw finds the kept copy; the next check compares the direct draw with the one
    // that led to keeping it.
    EXPECT_EQ(drawnSprite(name, at, {0, 0, 48, 40}), second);
    EXPECT_EQ(first, second);

    // A picture replaced under its name is never drawn from the copy of the old one.
    QImage green(16, 16, QImage::Format_ARGB32_Premultiplied);
    green.fill(Qt::green);
    ASSERT_TRUE(Sprites::addImage(name, green));
    // Two rounds, because a copy is kept at the second draw of a size. The pixel lies near the
    // middle of the target, which spans 20..68 by 11..51.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(drawnSprite(name, at, {0, 0, 48, 40}).pixelColor(44, 30), QColor(Qt::green)) << round;
}

TEST_F(SpritesTest, VectorFileIsMadeOnceAtWholePixels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("sprites-test-box.svg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
               R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
    // Closing flushes the buffered bytes, so the whole SVG is on disk before the sprite is looked
    // up.
    file.close();
    Sprites::addSearchPath(dir.path());

    // 20.3..50.3 and 10.6..30.6 land on 20..50 and 11..31.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QImage canvas = drawnSprite(QStringLiteral("sprites-test-box"), QTransform::fromTranslate(20.3, 10.6), {0, 0, 30, 20});
        // The first and last pixels inside are fully red and their neighbours outside fully black,
        // so no edge is blended.
        EXPECT_EQ(canvas.pixelColor(20, 11), QColor(Qt::red));
        EXPECT_EQ(canvas.pixelColor(49, 30), QColor(Qt::red));
        EXPECT_EQ(canvas.pixelColor(19, 11), kBlack);
        EXPECT_EQ(canvas.pixelColor(50, 30), kBlack);
        EXPECT_EQ(canvas.pixelColor(20, 10), kBlack);
        EXPECT_EQ(canvas.pixelColor(49, 31), kBlack);
        // Already 1 after the first round, unlike a scaled loaded picture, which is kept from its
        // second draw; the second round adds nothing.
        EXPECT_EQ(PaintCache::size(), 1);
    }
}

TEST_F(SpritesTest, PaintedNamesFollowTheLongestPrefixRegisteredSoFar)
{
    const auto painterOf = [](QColor color) {
        return [color](QPainter& p, const QRectF& r, const QString&) { p.fillRect(r, color); };
    };
    const QString name = QStringLiteral("sprites-test-painted/gold");
    struct Step {
        const char* prefix; // registered before drawing; none for the first draw
        QColor paints;
        QColor seen;
    };
    // The order matters: registrations add up from step to step, so the last row has all three
    // prefixes in place and the one ending in "g" still wins.
    const Step steps[] = {
        {nullptr, {}, {}}, // the placeholder, whatever its colour
        {"sprites-test-painted/", Qt::red, Qt::red},
        {"sprites-test-painted/g", Qt::yellow, Qt::yellow},
        {"sprites-test-painted", Qt::cyan, Qt::yellow}, // shorter: the longer one still wins
    };
    QColor placeholder;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.prefix ? s.prefix : "none");
        if (s.prefix)
            Sprites::registerPainter(QString::fromLatin1(s.prefix), painterOf(s.paints));
        // A name counts as present once some registered prefix matches it; the placeholder alone
        // does not make it so.
        EXPECT_EQ(Sprites::has(name), s.prefix != nullptr);
        const QColor seen = drawnSprite(name, QTransform::fromTranslate(10, 10), {0, 0, 60, 40}).pixelColor(40, 30);
        if (s.prefix)
            EXPECT_EQ(seen, s.seen);
        else
            placeholder = seen;
        EXPECT_NE(seen, kBlack);
    }
    // Were the placeholder red, the red seen in the second step would not prove that the
    // registered painter ran.
    EXPECT_NE(placeholder, QColor(Qt::red));
}

} // namespace
