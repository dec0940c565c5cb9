// Frame cost of the engine layer: update + draw of a busy scene, and growing lists by cloning.
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/renderer.h"
#include "engine/tween.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Reports time per iteration as a share of a 60 Hz frame (1.0 = the whole frame).
void reportFrameShare(benchmark::State& state)
{
    state.counters["share_of_16.7ms"] =
        benchmark::Counter(double(state.iterations()) * kFrameSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void buildBusyScene(engine::Engine& e, int nodes, int tweening)
{
    engine::Node* root = e.root().createChild("scene");
    for (int i = 0; i < nodes; ++i) {
        engine::Layout l(root, QString::number(i));
        l.pos((i * 37) % 1600 - 800, (i * 53) % 900 - 450).size(40, 56);
        if (i % 4 == 0)
            l.text(QString::number(i), 18);
        else
            l.rect(QColor::fromHsv(i % 360, 120, 200), 6);
        if (i < tweening)
            engine::tween::move(l.node(), QPointF(-l.node()->position().x(), l.node()->position().y()), 2.0)
                .loops(-1, engine::LoopType::Yoyo);
    }
}

void BM_FrameUpdateAndDraw(benchmark::State& state)
{
    engine::Engine e;
    buildBusyScene(e, 2000, 500);
    QImage target(1706, 960, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        e.step(kFrameSeconds);
        QPainter p(&target);
        engine::renderTree(e.root(), p, QTransform());
    }
    reportFrameShare(state);
}
BENCHMARK(BM_FrameUpdateAndDraw)->Unit(benchmark::kMillisecond);

void BM_FrameUpdateOnly(benchmark::State& state)
{
    engine::Engine e;
    buildBusyScene(e, 2000, 500);
    for (auto _ : state)
        e.step(kFrameSeconds);
    reportFrameShare(state);
}
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMillisecond);

void BM_CloneTemplateOf50Nodes(benchmark::State& state)
{
    engine::Engine e;
    engine::Node* templ = e.root().createChild("template");
    templ->setActive(false);
    for (int i = 0; i < 49; ++i) {
        engine::Layout l(templ, QString::number(i));
        if (i % 2)
            l.text("line", 20);
        else
            l.rect(Qt::gray);
    }
    for (auto _ : state) {
        auto copy = templ->clone();
        benchmark::DoNotOptimize(copy.get());
    }
    reportFrameShare(state);
}
BENCHMARK(BM_CloneTemplateOf50Nodes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
