#pragma once

// What a screen of the running client costs while it shows: the share of a core the whole
// process uses over a few windows of wall time, the CPU of each frame (the main thread's and
// the process's), the tasks Qt's painting handed to its thread pools, and the peak memory.
#include "bench/bench_support/measure.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace engine {
class Engine;
}

namespace bench {

class StateMeter : public QObject {
public:
    StateMeter(engine::Engine& engine, QWidget* widget);
    ~StateMeter() override;

    struct Cost {
        std::vector<double> windowPcts;
        double pct = 0; // the median window
        Summary mainThread; // ms per frame, every window's frames
        Summary process;
        std::uint64_t threadStarts = 0;
        int frames = 0;
        int paints = 0;
        double paintedPixels = 0; // the areas of the paints' regions
        double peakRssMiB = 0;
        double startsPerFrame() const { return frames > 0 ? double(threadStarts) / frames : 0; }
    };
    // `between` runs after each pass of the event loop, outside any frame (a bench's moves).
    Cost measure(int windows, double seconds, const std::function<void()>& between = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    std::shared_ptr<int> m_steps;
    bool m_open = false;
    int m_stepsAtOpen = 0;
    double m_cpuAtOpen = 0;
    double m_threadCpuAtOpen = 0;
    int m_paints = 0;
    double m_paintedPixels = 0;
};

// "x_floor=..." and friends: a share of a core beside the repaint floor and its target.
QString floorFields(double pct, double floorPct, double targetTimes);

} // namespace bench
