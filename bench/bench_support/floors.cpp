/*
 * Measures the CPU cost of a plain Qt window in three steps: at rest, with an idle timer, and
 * repainted on each tick. Every figure is the median of several timed windows, and the same widget
 * stays shown throughout.
 */
#include "bench/bench_support/floors.h"

#include "bench/bench_support/measure.h"

#include <QTimer>
#include <QWidget>
#include <vector>

namespace bench {

namespace {

constexpr int kWidth = 1706;
constexpr int kHeight = 960;

double medianPercent(int windows, double seconds)
{
    std::vector<double> pcts;
    for (int i = 0; i < windows; ++i)
        pcts.push_back(cpuPercentOver(seconds));
    return median(pcts);
}

} // namespace

double cpuPercentOver(double seconds)
{
    // Divides by the wall time really spent, as the loop may end late: 0.08 s of CPU over 2 s
    // gives 4. Several busy threads can exceed 100.
    const double cpu0 = processCpuSeconds();
    const double wall0 = wallSeconds();
    runFor(seconds);
    return 100.0 * (processCpuSeconds() - cpu0) / (wallSeconds() - wall0);
}

Floors measureFloors(int windows, double seconds)
{
    Floors f;
    QWidget w;
    w.resize(kWidth, kHeight);
    w.show();
    runFor(0.5);
    f.idlePct = medianPercent(windows, seconds);
    {
        // The block ends this timer before the repaint step starts its own, so their costs don't
        // add up.
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [] {});
        tick.start(16);
        f.timerPct = medianPercent(windows, seconds);
    }
    {
        // Qt clears the whole window to its background on every update: the cheapest full frame.
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, &w, [&w] { w.update(); });
        tick.start(16);
        runFor(0.5);
        f.repaintPct = medianPercent(windows, seconds);
    }
    return f;
}

} // namespace bench
