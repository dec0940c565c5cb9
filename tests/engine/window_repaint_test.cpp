/*
 * Drives a window through its frame loop and checks what it paints. The first test lets the loop
 * run for a fixed time after each round of changes, then compares a grab of the screen pixel by
 * pixel with renderImage at the same size. The second looks at no pixels: an event filter notes
 * which scene is active at each paint event. In both, the engine is built before the window that
 * refers to it, and show comes before startFrameLoop.
 */
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/view/window.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <vector>

using namespace engine;

namespace {

// Spends the given wall-clock time in the event loop, in slices of up to 5 ms with a short sleep
// between. How many frames run in that time depends on the machine, so callers rely on the end
// state only.
void runFrames(int milliseconds)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// What the window really holds on screen, not a fresh render of it.
QImage onScreen(const Engine& engine)
{
    QWidget* widget = Window::widgetOf(engine);
    return QGuiApplication::primaryScreen()->grabWindow(widget->winId()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int differingPixels(const QImage& a, const QImage& b)
{
    // A size mismatch counts each pixel of a as wrong instead of reading outside b: 853 x 480
    // against another size gives 409440.
    if (a.size() != b.size())
        return a.width() * a.height();
    int wrong = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            wrong += a.pixel(x, y) != b.pixel(x, y);
    return wrong;
}

// The window repaints only what changed between frames, and what it shows afterwards is
// what a full drawing of the scene shows.
TEST(WindowRepaintTest, ShowsEveryChangeThroughPartialRepaints)
{
    Engine engine;
    Node* background = engine.root().createChild("background");
    background->stretchToParent();
    background->addComponent<Image>()->setColor(QColor(20, 70, 40));
    Node* card = engine.root().createChild("card");
    card->setSize(160, 220);
    card->addComponent<Image>()->setColor(QColor(240, 240, 240));
    Node* label = engine.root().createChild("label");
    label->setPosition(0, 300);
    label->setSize(400, 60);
    auto* text = label->addComponent<Text>("Đang chờ", 36);

    Window window(engine, QStringLiteral("repaint"));
    const QSize size(853, 480);
    window.show(size);
    window.startFrameLoop();
    runFrames(150);
    const QImage before = onScreen(engine);
    ASSERT_EQ(before.size(), size);
    EXPECT_EQ(differingPixels(before, renderImage(engine, size)), 0);

    // With fractional offsets the card's edges can fall between pixels, so the repaint has to
    // cover blended edges at the new place as well as the whole of the old one.
    card->setPosition(-300.5, -100.25);
    text->setText(QStringLiteral("Đến lượt bạn"));
    label->setColor(QColor(255, 220, 0));
    runFrames(150);
    const QImage after = onScreen(engine);
    // Without this check, changes that had no effect at all would pass the next one, since the
    // grab and the fresh render would both still show the old scene.
    EXPECT_GT(differingPixels(before, after), 0);
    EXPECT_EQ(differingPixels(after, renderImage(engine, size)), 0);

    // Hiding the card draws nothing of its own; the pixels it covered have to be filled again from
    // the background.
    card->setActive(false);
    runFrames(150);
    EXPECT_EQ(differingPixels(onScreen(engine), renderImage(engine, size)), 0);
    window.stopFrameLoop();
}

// A first scene that only leads on to another (as the client's loading screen leads to the
// lobby) is built and left within the loop's first frame: the window's first paint already
// shows the scene it leads to.
class LeadsOn : public Component {
protected:
    void start() override { engine()->scenes().load(QStringLiteral("second")); }
};

class PaintedScenes : public QObject {
public:
    explicit PaintedScenes(Engine& engine) : m_engine(engine) {}
    std::vector<QString> scenes;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            scenes.push_back(m_engine.scenes().activeScene());
        // False passes the event on, so the widget still paints; the filter only watches.
        return false;
    }

private:
    Engine& m_engine;
};

TEST(WindowRepaintTest, TheFirstPaintShowsTheSceneTheFirstOneLeadsTo)
{
    Engine engine;
    engine.scenes().registerScene(QStringLiteral("first"), [](Node& root) {
        root.createChild("loading")->addComponent<LeadsOn>();
    });
    engine.scenes().registerScene(QStringLiteral("second"), [](Node& root) {
        Node* back = root.createChild("back");
        back->stretchToParent();
        back->addComponent<Image>()->setColor(QColor(30, 90, 60));
    });
    ASSERT_TRUE(engine.scenes().load(QStringLiteral("first")));
    Window window(engine, QStringLiteral("first paint"));
    PaintedScenes painted(engine);
    // Installed before show, so that the very first paint cannot slip past the filter.
    Window::widgetOf(engine)->installEventFilter(&painted);
    window.show(QSize(853, 480));
    window.startFrameLoop();
    QElapsedTimer guard;
    guard.start();
    while (painted.scenes.empty() && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window.stopFrameLoop();
    // The wait above also ends after 10 seconds without a paint; this turns that into a failure
    // and keeps front() off an empty vector.
    ASSERT_FALSE(painted.scenes.empty());
    EXPECT_EQ(painted.scenes.front(), QStringLiteral("second"));
}

} // namespace
