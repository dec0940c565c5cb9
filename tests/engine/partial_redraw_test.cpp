#include "engine/display_list.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/screen_drawer.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/particle_burst.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cctype>
#include <functional>
#include <ostream>

using namespace engine;

namespace {

// A small screen of overlapping pieces of every kind the renderer treats differently.
struct World {
    Engine engine;
    Node* background = nullptr;
    Node* panel = nullptr;   // rounded, bordered, holds the clipped list
    Node* list = nullptr;    // clips its children
    Node* row = nullptr;     // partly outside the list
    Node* a = nullptr;       // four overlapping boxes, in sibling order
    Node* b = nullptr;
    Node* c = nullptr;
    Node* d = nullptr;
    Node* sprite = nullptr;
    Node* title = nullptr;   // unwrapped text wider than its rect
    Text* titleText = nullptr;
    Node* spinner = nullptr; // turned
    Node* sparks = nullptr;

    explicit World(bool opaqueBackground)
    {
        Node& root = engine.root();
        if (opaqueBackground) {
            background = root.createChild("background");
            background->stretchToParent();
            background->addComponent<Image>()->setColor(QColor(16, 60, 40));
        }
        panel = box(&root, "panel", {-400.5, 100.25}, {600, 500}, QColor(40, 40, 90));
        auto* look = panel->getComponent<Image>();
        look->setCornerRadius(24);
        look->setBorder(QColor(220, 200, 90), 3);
        list = panel->createChild("list");
        list->setSize(400, 300);
        list->setClipChildren(true);
        list->addComponent<Image>()->setColor(QColor(10, 10, 10, 120));
        row = box(list, "row", {0, 140.5}, {380, 60}, QColor(200, 80, 40));
        a = box(&root, "a", {300.3, 0}, {200, 200}, QColor(220, 30, 30));
        b = box(&root, "b", {380.6, 60.2}, {200, 200}, QColor(30, 220, 30, 200));
        c = box(&root, "c", {600, -150}, {120, 120}, QColor(30, 30, 220));
        d = box(&root, "d", {460.1, 120.9}, {200, 200}, QColor(240, 240, 30));
        sprite = root.createChild("sprite");
        sprite->setPosition(-150.7, -300.2);
        sprite->setSize(180, 120);
        sprite->addComponent<Image>("no-such-picture");
        title = root.createChild("title");
        title->setPosition(0, 380.4);
        title->setSize(120, 60);
        titleText = title->addComponent<Text>("Bàn chơi Tiến lên", 40);
        titleText->setWrap(false);
        spinner = box(&root, "spinner", {-650, -250}, {140, 60}, QColor(250, 130, 200));
        spinner->setRotation(20);
        sparks = root.createChild("sparks");
        sparks->setPosition(-300, -100);
        auto* burst = sparks->addComponent<ParticleBurst>();
        burst->setSeed(7);
        burst->settings().count = 30;
    }

    static Node* box(Node* parent, const QString& name, QPointF at, QSizeF size, const QColor& color)
    {
        Node* n = parent->createChild(name);
        n->setPosition(at);
        n->setSize(size);
        n->addComponent<Image>()->setColor(color);
        return n;
    }
};

void paintInto(QImage& image, const ScreenDrawer& drawer, const QRegion& region)
{
    QPainter p(&image);
    drawer.paint(p, region);
}

struct Change {
    const char* name;
    bool opaqueBackground;
    std::function<void(World&)> apply;
};

void PrintTo(const Change& c, std::ostream* os)
{
    *os << c.name;
}

void frames(World& w, int count, ScreenDrawer& drawer, QImage& shown)
{
    for (int i = 0; i < count; ++i) {
        w.engine.step(1.0 / 60);
        paintInto(shown, drawer, drawer.refresh(w.engine.root(), shown.size()));
    }
}

class PartialRedrawTest : public ::testing::TestWithParam<Change> {};

// Repainting only what a change touched, over the picture from before it, gives exactly the
// picture a full redraw gives.
TEST_P(PartialRedrawTest, LeavesNoStalePixels)
{
    const Change& change = GetParam();
    World world(change.opaqueBackground);
    const QSize size(853, 480); // half the reference screen: scaled drawing
    ScreenDrawer drawer;
    QImage shown(size, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::magenta); // whatever the first paint misses shows up
    const QRegion first = drawer.refresh(world.engine.root(), size);
    EXPECT_EQ(first, QRegion(QRect(QPoint(0, 0), size)));
    paintInto(shown, drawer, first);
    world.engine.step(1.0 / 60);
    paintInto(shown, drawer, drawer.refresh(world.engine.root(), size));

    change.apply(world);
    world.engine.step(1.0 / 60); // tweens and deferred destruction act in the frame
    const QRegion changed = drawer.refresh(world.engine.root(), size);
    EXPECT_FALSE(changed.isEmpty()) << change.name;
    EXPECT_LT(changed.boundingRect().width() * changed.boundingRect().height(), size.width() * size.height())
        << change.name << ": repaints the whole screen";
    paintInto(shown, drawer, changed);
    frames(world, 12, drawer, shown); // tweens and particles run on

    const QImage full = renderImage(world.engine, size);
    int wrong = 0;
    QPoint firstWrong;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (shown.pixel(x, y) != full.pixel(x, y) && wrong++ == 0)
                firstWrong = {x, y};
    EXPECT_EQ(wrong, 0) << change.name << ": first stale pixel at " << firstWrong.x() << "," << firstWrong.y();
}

const Change kChanges[] = {
    {"moved", true, [](World& w) { w.a->setPosition(w.a->position() + QPointF(37.3, -12.6)); }},
    {"moved, nothing under it", false, [](World& w) { w.a->setPosition(w.a->position() + QPointF(37.3, -12.6)); }},
    {"hidden", true, [](World& w) { w.b->setActive(false); }},
    {"faded out", false, [](World& w) { w.b->setOpacity(0); }},
    {"raised to the top", true, [](World& w) { w.a->setAsLastSibling(); }},
    {"two pairs swapped", true,
     [](World& w) { // a b c d -> c d a b: b and d flip although neither's neighbour does
         w.c->setSiblingIndex(w.a->siblingIndex());
         w.d->setSiblingIndex(w.a->siblingIndex());
     }},
    {"tweened", true, [](World& w) { tween::move(w.c, w.c->position() + QPointF(-300, 90), 0.1); }},
    {"faded by a tween", false, [](World& w) { tween::fade(w.d, 0.2, 0.1); }},
    {"destroyed", true, [](World& w) { w.d->destroy(); }},
    {"destroyed parent with clipped child", false, [](World& w) { w.panel->destroy(); }},
    {"text longer", true, [](World& w) { w.titleText->setText(QStringLiteral("Bàn chơi Tiến lên miền Nam, mười ba lá")); }},
    {"text shorter", false, [](World& w) { w.titleText->setText(QStringLiteral("Bàn")); }},
    {"graphic colour", true, [](World& w) { w.b->getComponent<Image>()->setColor(QColor(0, 0, 0, 60)); }},
    {"node tint", true, [](World& w) { w.sprite->setColor(QColor(255, 0, 0)); }},
    {"turned and scaled", true,
     [](World& w) {
         w.spinner->setRotation(75);
         w.spinner->setScale(1.6);
     }},
    {"clipped row moved out of view", true, [](World& w) { w.row->setPosition(0, 400); }},
    {"clipping list moved", false, [](World& w) { w.list->setPosition(60.5, -40); }},
    {"clipping stopped", true, [](World& w) { w.list->setClipChildren(false); }},
    {"parent resized", true, [](World& w) { w.panel->setSize(300, 260); }},
    {"node added", false, [](World& w) { World::box(w.c, "new", {30, 30}, {90, 50}, QColor(255, 255, 255)); }},
    {"picture changed", true, [](World& w) { w.sprite->getComponent<Image>()->setSprite("another-picture"); }},
    {"radial fill", true,
     [](World& w) {
         auto* img = w.a->getComponent<Image>();
         img->setFill(Image::Fill::Radial, 0.35);
     }},
    {"particles", false, [](World& w) { w.sparks->getComponent<ParticleBurst>()->burst(); }},
};

// The list kept from frame to frame and changed where the tree changed is the list a full
// walk of the tree builds: the same items, looks and order, the same pixels.
TEST_P(PartialRedrawTest, KeptListIsTheListAFullWalkBuilds)
{
    const Change& change = GetParam();
    World world(change.opaqueBackground);
    const QSize size(853, 480);
    ScreenDrawer drawer;
    QImage shown(size, QImage::Format_ARGB32_Premultiplied);
    frames(world, 2, drawer, shown);
    change.apply(world);
    frames(world, 3, drawer, shown);

    DisplayList fresh;
    fresh.build(world.engine.root(), letterbox(size), QRect(QPoint(0, 0), size));
    EXPECT_GT(fresh.itemCount(), 0);
    EXPECT_EQ(drawer.list().itemCount(), fresh.itemCount()) << change.name;
    EXPECT_TRUE(drawer.list().changedSince(fresh).isEmpty()) << change.name;
    EXPECT_TRUE(fresh.changedSince(drawer.list()).isEmpty()) << change.name;
    QImage kept(size, QImage::Format_ARGB32_Premultiplied);
    QImage full(size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&kept);
        drawer.list().paintAll(p);
    }
    {
        QPainter p(&full);
        fresh.paintAll(p);
    }
    EXPECT_EQ(kept, full) << change.name;
}

INSTANTIATE_TEST_SUITE_P(Changes, PartialRedrawTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A frame that changes nothing draws nothing, also when a value is set to what it was.
TEST(PartialRedrawTest, UnchangedFramesDrawNothing)
{
    World world(true);
    ScreenDrawer drawer;
    const QSize size(853, 480);
    EXPECT_FALSE(drawer.refresh(world.engine.root(), size).isEmpty());
    world.engine.step(1.0 / 60);
    drawer.refresh(world.engine.root(), size);
    world.engine.step(1.0 / 60);
    EXPECT_TRUE(drawer.refresh(world.engine.root(), size).isEmpty());
    world.a->setPosition(world.a->position());
    world.titleText->setText(world.titleText->text());
    world.b->getComponent<Image>()->setColor(world.b->getComponent<Image>()->color());
    EXPECT_TRUE(drawer.refresh(world.engine.root(), size).isEmpty());
    // A change nobody can see (inside a hidden subtree) is not even looked for, and shows
    // once the subtree does.
    world.panel->setActive(false);
    drawer.refresh(world.engine.root(), size);
    const std::uint64_t hidden = Engine::lookVersion();
    world.row->setPosition(5, 5);
    world.row->getComponent<Image>()->setColor(QColor(0, 255, 255));
    EXPECT_EQ(Engine::lookVersion(), hidden);
    EXPECT_TRUE(drawer.refresh(world.engine.root(), size).isEmpty());
    world.panel->setActive(true);
    EXPECT_FALSE(drawer.refresh(world.engine.root(), size).isEmpty());
    // A new window size repaints everything.
    EXPECT_EQ(drawer.refresh(world.engine.root(), QSize(640, 480)), QRegion(0, 0, 640, 480));
}

// A frame that moved one node looks again only at that node and the nodes above it, not at
// the rest of the tree.
TEST(PartialRedrawTest, AChangeIsLookedForOnlyAlongItsPath)
{
    World world(true);
    ScreenDrawer drawer;
    const QSize size(853, 480);
    drawer.refresh(world.engine.root(), size);
    EXPECT_EQ(drawer.list().walkedNodes(), 13); // the first build walks every node
    world.engine.step(1.0 / 60);
    drawer.refresh(world.engine.root(), size);

    world.row->setPosition(world.row->position() + QPointF(3, 0)); // root > panel > list > row
    EXPECT_FALSE(drawer.refresh(world.engine.root(), size).isEmpty());
    EXPECT_EQ(drawer.list().walkedNodes(), 4);
    world.titleText->setText(QStringLiteral("Bàn mới"));
    EXPECT_FALSE(drawer.refresh(world.engine.root(), size).isEmpty());
    EXPECT_EQ(drawer.list().walkedNodes(), 2); // root > title
}

// A small change repaints about its own area, not the screen.
TEST(PartialRedrawTest, RepaintsOnlyAroundTheChange)
{
    World world(true);
    ScreenDrawer drawer;
    const QSize size(1706, 960);
    drawer.refresh(world.engine.root(), size);
    world.c->setPosition(world.c->position() + QPointF(10, 0));
    const QRect area = drawer.refresh(world.engine.root(), size).boundingRect();
    // 120 x 120 moved by 10: old and new place with a small margin.
    EXPECT_GE(area.width(), 130);
    EXPECT_LE(area.width(), 140);
    EXPECT_GE(area.height(), 120);
    EXPECT_LE(area.height(), 130);
}

} // namespace
