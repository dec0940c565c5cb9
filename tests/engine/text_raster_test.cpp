// A text's pixels are made once per look: a count whose figures change makes them at each
// change, a swell of its scale alone makes none until the scale holds still; a short text in a
// wide rect keeps and repaints only its glyphs' width.
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/screen_drawer.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace engine;

namespace {

struct CountWorld {
    Engine engine;
    Node* node = nullptr;
    Text* text = nullptr;
    ScreenDrawer drawer;
    QImage shown{QSize(853, 480), QImage::Format_ARGB32_Premultiplied};

    CountWorld()
    {
        node = engine.root().createChild("count");
        node->setSize(300, 60);
        text = node->addComponent<Text>(QStringLiteral("1,250,000"), 32);
        text->setRichText(false);
        shown.fill(Qt::black);
        frame();
        frame();
    }
    // One frame of the window: a step, then the paint of what changed.
    void frame()
    {
        engine.step(1.0 / 60);
        const QRegion changed = drawer.refresh(engine.root(), shown.size());
        QPainter p(&shown);
        drawer.paint(p, changed);
    }
};

TEST(TextRasterTest, ACountSwellingMakesItsPixelsOnlyWhenItsFiguresChange)
{
    struct Case {
        const char* name;
        int changeEvery; // the figures change every this many frames of the swell; 0: never
        double rest;     // the scale the swell ends at
    };
    const Case cases[] = {
        {"figures held, back to its size", 0, 1.0},
        {"figures held, left swollen", 0, 1.2},
        {"figures every frame, back to its size", 1, 1.0},
        {"figures every third frame, left swollen", 3, 1.2},
    };
    constexpr int kFrames = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountWorld w;
        const std::uint64_t before = Text::rasterisations();
        int changes = 0;
        for (int i = 1; i <= kFrames; ++i) {
            w.node->setScale(1 + 0.2 * i / kFrames);
            if (c.changeEvery > 0 && i % c.changeEvery == 0) {
                w.text->setText(QStringLiteral("1,25%1,000").arg(i % 10));
                ++changes;
            }
            w.frame();
        }
        // Made at each change of figures, at the size they had; once more, sharp, when the
        // swell rests at another scale than that.
        w.node->setScale(c.rest);
        w.frame();
        w.frame();
        w.frame();
        EXPECT_EQ(Text::rasterisations() - before, std::uint64_t(changes + (c.rest != 1.0 ? 1 : 0)));
        // And what shows is what a full drawing shows.
        EXPECT_EQ(w.shown, renderImage(w.engine, w.shown.size()));
    }
}

TEST(TextRasterTest, AShortTextInAWideRectReachesOnlyAcrossItsGlyphs)
{
    struct Case {
        const char* name;
        int alignment;
        bool wrap;
    };
    const Case cases[] = {
        {"centred, wrapped", Qt::AlignCenter, true},
        {"left, wrapped", Qt::AlignLeft | Qt::AlignVCenter, true},
        {"right, one line", Qt::AlignRight | Qt::AlignVCenter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text text(QStringLiteral("12,345"), 24);
        text.setAlignment(c.alignment);
        text.setWrap(c.wrap);
        const QRectF rect(0, 0, 600, 40);
        const QRectF bounds = text.paintBounds(rect);
        EXPECT_LT(bounds.width(), 150);
        EXPECT_GT(bounds.width(), 60);
        // Every pixel painted lies inside the bounds.
        QImage canvas(700, 60, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter p(&canvas);
            p.translate(20.3, 10.6);
            text.paint(p, PaintContext{rect, 1, Qt::white});
        }
        const QRectF device = bounds.translated(20.3, 10.6);
        int painted = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (qAlpha(canvas.pixel(x, y)) > 0) {
                    ++painted;
                    EXPECT_TRUE(device.contains(QPointF(x + 0.5, y + 0.5))) << x << "," << y;
                }
        EXPECT_GT(painted, 50);
    }
}

} // namespace
