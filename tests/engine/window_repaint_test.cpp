#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/view/window.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

using namespace engine;

namespace {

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

    card->setPosition(-300.5, -100.25);
    text->setText(QStringLiteral("Đến lượt bạn"));
    label->setColor(QColor(255, 220, 0));
    runFrames(150);
    const QImage after = onScreen(engine);
    EXPECT_GT(differingPixels(before, after), 0);
    EXPECT_EQ(differingPixels(after, renderImage(engine, size)), 0);

    card->setActive(false);
    runFrames(150);
    EXPECT_EQ(differingPixels(onScreen(engine), renderImage(engine, size)), 0);
    window.stopFrameLoop();
}

} // namespace
