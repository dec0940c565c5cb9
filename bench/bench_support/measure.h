#pragma once

// What the screen benchmarks measure with: the process's CPU time (every thread), its memory,
// a summary of samples, the paints and frames of an engine window, and the figure lines they print.
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace bench {

// CPU seconds used by the whole process so far, all threads.
double processCpuSeconds();
// CPU seconds used by the calling thread so far: the frame's own cost, without the socket's
// thread or a server running in the same process.
double threadCpuSeconds();
// Seconds of a monotonic clock.
double wallSeconds();
// Resident memory now and the process's peak so far, in MiB.
double residentMiB();
double peakResidentMiB();
// Starts the peak over again at the memory resident now (Linux's clear_refs); false when the
// system does not allow it, and the peak stays the process's whole-life one.
bool resetPeakResident();
// The peak resident size since the last reset (or since the start), in MiB.
double peakResidentSinceResetMiB();

struct Summary {
    double p50 = 0;
    double p95 = 0;
    double p99 = 0;
    double max = 0;
    double mean = 0;
    size_t count = 0;
};
Summary summarize(std::vector<double> samples);
double median(std::vector<double> values);

// One figure line: the name, then `key=value` pairs as given.
void printFigure(const char* name, const QString& values);

// Runs the Qt event loop for `seconds` of wall time (the windows' own timers keep running).
void runFor(double seconds);
// Runs the event loop until `done` holds or `seconds` pass; whether it held.
bool runUntil(const std::function<bool()>& done, double seconds);

// The paint events a widget receives and the engine's frames, each with its wall time.
class FrameWatch : public QObject {
public:
    FrameWatch(engine::Engine& engine, QWidget* widget);
    void clear();
    // The longest gap between frames (and between paints) since clear(), in ms.
    double longestFrameGapMs() const;
    double longestPaintGapMs() const;
    int frames() const { return int(m_frames.size()); }
    int paints() const { return int(m_paints.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static double longestGap(const std::vector<double>& times);
    QWidget* m_widget;
    std::vector<double> m_frames;
    std::vector<double> m_paints;
};

// Pictures the benchmark scenes name, made in memory: a full-screen background and a set of
// small sprites with soft edges.
void addBenchSprites();
QString benchSprite(int i);
constexpr int kBenchSprites = 24;

} // namespace bench
