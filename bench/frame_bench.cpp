// CPU per frame of a scene built like the lobby, shown by the engine's own window and frame
// loop: a frame is the loop's step plus the Qt paint that step asks for, measured as the
// process's CPU time across both. Printed beside the frame of an empty scene, the floor.
#include "bench/bench_support/measure.h"

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/view/window.h"
#include "engine/widgets/text.h"

#include <QApplication>
#include <QTimer>
#include <cmath>
#include <vector>

namespace {

constexpr double kFrameTargetMs = 4.0;
constexpr int kMeasuredFrames = 300;

// The lobby's make-up at 300 nodes: a full-screen background, mostly pictures by sprite name,
// rounded panels, 40 texts, a ticker moving every frame and 10 count-ups changing every frame.
void buildLobbyLikeScene(engine::Engine& e, int nodes)
{
    engine::Node* root = e.root().createChild(QStringLiteral("BenchScene"));
    engine::Layout(root, QStringLiteral("Background")).stretch().image(QStringLiteral("bench/background"));
    const int texts = std::max(0, nodes * 40 / 300 - 11);
    const int rounded = nodes * 50 / 300;
    const int images = std::max(0, nodes - 1 - texts - rounded - 11);
    for (int i = 0; i < images; ++i) {
        const int side = 40 + (i % 5) * 16;
        engine::Layout(root, QStringLiteral("Image%1").arg(i))
            .pos((i * 37) % 1600 - 800 + 0.37, (i * 53) % 880 - 440 + 0.61)
            .size(side, side)
            .image(bench::benchSprite(i));
    }
    for (int i = 0; i < rounded; ++i)
        engine::Layout(root, QStringLiteral("Panel%1").arg(i))
            .pos((i * 71) % 1500 - 750 + 0.5, (i * 29) % 800 - 400 + 0.25)
            .size(120 + (i % 3) * 40, 48)
            .rect(QColor::fromHsv((i * 13) % 360, 120, 90, 200), 12);
    for (int i = 0; i < texts; ++i)
        engine::Layout(root, QStringLiteral("Text%1").arg(i))
            .pos((i * 131) % 1500 - 750 + 0.3, (i * 47) % 800 - 400 + 0.7)
            .size(220, 36)
            .text(QStringLiteral("Bàn chơi số %1").arg(i), 22);

    engine::Node* ticker = nullptr;
    engine::Layout(root, QStringLiteral("Ticker"))
        .pos(0, 440)
        .size(900, 36)
        .plainText(QStringLiteral("Chúc mừng người chơi minh thắng 1,000,000 trong Tài Xỉu"), 24)
        .keep(ticker);
    std::vector<engine::Text*> counters;
    for (int i = 0; i < 10; ++i) {
        engine::Node* n = nullptr;
        engine::Layout(root, QStringLiteral("Count%1").arg(i))
            .pos(-700 + i * 150 + 0.5, -420.5)
            .size(140, 32)
            .plainText(QStringLiteral("0"), 22)
            .keep(n);
        counters.push_back(n->getComponent<engine::Text>());
    }
    auto value = std::make_shared<qint64>(9810709);
    e.addFrameCallback(nullptr, [ticker, counters, value](double dt) {
        QPointF p = ticker->position();
        p.rx() -= 90 * dt;
        if (p.x() < -1300)
            p.rx() = 1300;
        ticker->setPosition(p);
        *value += 137;
        for (size_t i = 0; i < counters.size(); ++i)
            counters[i]->setText(QLocale(QLocale::English).toString(*value + qint64(i) * 1000));
    });
}

// Opens a frame when the loop's timer fires; the main loop closes it once the step has run
// and the paint it posted has been delivered.
class FrameMeter : public QObject {
public:
    explicit FrameMeter(engine::Engine& e)
    {
        e.addFrameCallback(nullptr, [this](double) { ++m_steps; });
        qApp->installEventFilter(this);
    }
    ~FrameMeter() override { qApp->removeEventFilter(this); }

    void setWidget(QWidget* w) { m_widget = w; }
    // After each pass of the event loop.
    void afterEvents()
    {
        if (!m_open)
            return;
        if (m_steps == m_stepsAtOpen)
            return; // a timer of something else
        QCoreApplication::sendPostedEvents();
        m_samples.push_back((bench::processCpuSeconds() - m_cpuAtOpen) * 1000);
        m_open = false;
        m_inFrame = false;
    }
    // Forgets what was measured, and the frame left open while the loop ran unwatched.
    void reset()
    {
        m_samples.clear();
        m_paintsInFrame = m_paintsOutside = 0;
        m_open = m_inFrame = false;
    }
    std::vector<double> m_samples;
    int m_paintsInFrame = 0;
    int m_paintsOutside = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) && !m_open) {
            m_open = true;
            m_inFrame = true;
            m_stepsAtOpen = m_steps;
            m_cpuAtOpen = bench::processCpuSeconds();
        } else if (event->type() == QEvent::Paint && watched == m_widget) {
            ++(m_inFrame ? m_paintsInFrame : m_paintsOutside);
        }
        return false;
    }

private:
    QWidget* m_widget = nullptr;
    bool m_open = false;
    bool m_inFrame = false;
    int m_steps = 0;
    int m_stepsAtOpen = 0;
    double m_cpuAtOpen = 0;
};

struct FrameRun {
    bench::Summary ms;
    int paintsInFrame = 0;
    int paintsOutside = 0;
};

FrameRun measureScene(int nodes)
{
    engine::Engine e;
    if (nodes > 0)
        buildLobbyLikeScene(e, nodes);
    FrameMeter meter(e);
    engine::Window window(e, QStringLiteral("frame bench"));
    window.show(QSize(1706, 960));
    meter.setWidget(engine::Window::widgetOf(e));
    window.startFrameLoop();
    bench::runFor(0.5); // first paints, glyph and sprite caches
    meter.reset();
    const double deadline = bench::wallSeconds() + 60;
    while (meter.m_samples.size() < size_t(kMeasuredFrames) && bench::wallSeconds() < deadline) {
        // Sleeps until the loop's timer or the paint it posted wakes it.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        meter.afterEvents();
    }
    window.stopFrameLoop();
    return {bench::summarize(meter.m_samples), meter.m_paintsInFrame, meter.m_paintsOutside};
}

QString msFields(const bench::Summary& s)
{
    return QStringLiteral("p50_ms=%1 p95_ms=%2 max_ms=%3")
        .arg(s.p50, 0, 'f', 3)
        .arg(s.p95, 0, 'f', 3)
        .arg(s.max, 0, 'f', 3);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::addBenchSprites();

    const FrameRun floor = measureScene(0);
    const FrameRun lobby = measureScene(300);
    bench::printFigure("cpu_per_frame_lobby_scene",
                       msFields(lobby.ms) + QStringLiteral(" target_p95<=%1 empty_scene_p95_ms=%2 nodes=300 frames=%3 paints=%4 paints_outside_frame=%5")
                           .arg(kFrameTargetMs)
                           .arg(floor.ms.p95, 0, 'f', 3)
                           .arg(lobby.ms.count)
                           .arg(lobby.paintsInFrame)
                           .arg(lobby.paintsOutside));
    double previous = 0;
    for (int nodes : {125, 250, 500, 1000, 2000, 4000}) {
        const FrameRun run = measureScene(nodes);
        const double growth = previous > 0 ? run.ms.p95 / previous : 0;
        previous = run.ms.p95;
        bench::printFigure(qPrintable(QStringLiteral("cpu_per_frame_nodes_%1").arg(nodes)),
                           msFields(run.ms) + QStringLiteral(" p95_x_previous=%1 us_per_node_p50=%2 empty_scene_p95_ms=%3")
                                                  .arg(growth, 0, 'f', 2)
                                                  .arg((run.ms.p50 - floor.ms.p50) * 1000 / nodes, 0, 'f', 2)
                                                  .arg(floor.ms.p95, 0, 'f', 3));
    }
    return 0;
}
