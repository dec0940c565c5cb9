// Frame cost of the engine layer: update + draw of a busy scene, and growing lists by cloning.
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/renderer.h"
#include "engine/tween.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Also the time step passed to the engine, so scene time advances 1/60 s per step however long the
// step really took.
constexpr double kFrameSeconds = 1.0 / 60;

// Reports time per iteration as a share of a 60 Hz frame (1.0 = the whole frame).
void reportFrameShare(benchmark::State& state)
{
    // kIsRate divides the frame time covered by the measured seconds and kInvert flips the result.
    // 100 iterations in 0.5 s give 100/60 = 1.67, then 3.33 per second, inverted to 0.3: each took
    // 5 ms of a 16.7 ms frame.
    state.counters["share_of_16.7ms"] =
        benchmark::Counter(double(state.iterations()) * kFrameSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Places nodes by arithmetic on the index instead of at random, so each run gets the same scene.
// Node 100 lands at x = 3700 % 1600 - 800 = -300, y = 5300 % 900 - 450 = 350, and is a text
// because 100 % 4 is 0.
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
        // Endless yoyo loops keep these tweens running however many iterations the benchmark
        // picks; a finite tween would end and make later frames cheaper. Node 0 swings between x =
        // -800 and x = 800.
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
        // The painter lives for one iteration, so beginning and ending the painting counts towards
        // the frame.
        QPainter p(&target);
        engine::renderTree(e.root(), p, QTransform());
    }
    reportFrameShare(state);
}
BENCHMARK(BM_FrameUpdateAndDraw)->Unit(benchmark::kMillisecond);

// Uses the same scene as BM_FrameUpdateAndDraw, so the gap between the two figures is roughly the
// cost of drawing.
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
    // 49 children plus the template itself make the 50 nodes.
    for (int i = 0; i < 49; ++i) {
        engine::Layout l(templ, QString::number(i));
        if (i % 2)
            l.text("line", 20);
        else
            l.rect(Qt::gray);
    }
    for (auto _ : state) {
        // The copy goes out of scope inside the timed loop, so letting go of it is measured along
        // with the cloning.
        auto copy = templ->clone();
        benchmark::DoNotOptimize(copy.get());
    }
    reportFrameShare(state);
}
BENCHMARK(BM_CloneTemplateOf50Nodes)->Unit(benchmark::kMicrosecond);

// A flood of pushes each killing tweens by id: 10,000 kills on a runner holding 10,000 tweens,
// each kill matching one. The floor is the same 10,000 kills through their handles, and the
// 50 ms a frame may take under a flood.
constexpr int kFloodTweens = 10000;

std::vector<engine::Tween> addFloodTweens(engine::Engine& e, engine::Node* node)
{
    std::vector<engine::Tween> handles;
    handles.reserve(kFloodTweens);
    // The ids run from "0" to "9999" without repeats, which is what lets each kill by id match one
    // tween. At 5 s long, none finishes during the single step below.
    for (int i = 0; i < kFloodTweens; ++i)
        handles.push_back(engine::tween::value(node, 0, 1, 5, [](double) {}).id(QString::number(i)));
    e.step(kFrameSeconds);
    return handles;
}

void reportFloodBudget(benchmark::State& state)
{
    state.counters["share_of_50ms"] =
        benchmark::Counter(double(state.iterations()) * 0.05, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KillByIdOf10000Tweens(benchmark::State& state)
{
    engine::Engine e;
    engine::Node* node = e.root().createChild("flood");
    // Built once up front, so formatting the numbers stays out of the timed kills.
    std::vector<QString> ids;
    for (int i = 0; i < kFloodTweens; ++i)
        ids.push_back(QString::number(i));
    for (auto _ : state) {
        state.PauseTiming();
        addFloodTweens(e, node);
        state.ResumeTiming();
        int killed = 0;
        for (const QString& id : ids)
            killed += engine::tween::killById(id);
        benchmark::DoNotOptimize(killed);
        state.PauseTiming();
        // Stepping while the clock is paused keeps whatever the engine does after the kills out of
        // the figure, before the next refill reuses the same ids.
        e.step(kFrameSeconds);
        state.ResumeTiming();
    }
    reportFloodBudget(state);
}
BENCHMARK(BM_KillByIdOf10000Tweens)->Unit(benchmark::kMillisecond);

// Fills and steps exactly as the by-id benchmark does, so the difference between them is the price
// of finding a tween by its id.
void BM_KillByHandleOf10000Tweens_Floor(benchmark::State& state)
{
    engine::Engine e;
    engine::Node* node = e.root().createChild("flood");
    for (auto _ : state) {
        state.PauseTiming();
        auto handles = addFloodTweens(e, node);
        state.ResumeTiming();
        for (auto& h : handles)
            h.kill();
        state.PauseTiming();
        e.step(kFrameSeconds);
        state.ResumeTiming();
    }
    reportFloodBudget(state);
}
BENCHMARK(BM_KillByHandleOf10000Tweens_Floor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin on construction. It
    // replaces any value set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
