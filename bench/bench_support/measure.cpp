/*
 * Gives the benchmarks their tools: clocks, memory figures, statistics, waits that keep the event
 * loop running, a recorder of frame and paint times, and generated sprites. The clocks return
 * seconds whose differences matter, not their absolute values. Samples are gathered while runFor
 * or runUntil runs the loop, and are reduced to medians, percentiles or longest gaps afterwards.
 * The memory figures rest on Linux's /proc and getrusage.
 */
#include "bench/bench_support/measure.h"

#include "engine/engine.h"
#include "engine/sprites.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>
#include <numeric>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Counts only the calling thread, so work handed to other threads is missing here but present in
// processCpuSeconds.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    timespec t{};
    // The monotonic clock doesn't jump when the system time is set, so differences stay usable.
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    // The second field counts pages: 25600 pages of 4096 bytes make 100 MiB. If the file can't be
    // read, the result is 0.
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0; // KiB on Linux
}

bool resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    // Writing 5 resets the kernel's peak resident mark for this process. The flush forces the
    // write now, so the returned state shows whether it worked.
    clear << "5";
    clear.flush();
    return bool(clear);
}

double peakResidentSinceResetMiB()
{
    // Reads the mark that resetPeakResident lowers, skipping the six characters of the label:
    // 204800 kB gives 200. Without that line it falls back to the getrusage figure.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0; // kB
    return peakResidentMiB();
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 4, 1, 3, 2 gives 2.5; an empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

Summary summarize(std::vector<double> samples)
{
    Summary s;
    s.count = samples.size();
    if (samples.empty())
        return s;
    std::sort(samples.begin(), samples.end());
    // Picks a real sample at index q * n, rounded down, without interpolation. Of 10 samples, p50
    // is index 5, the upper of the middle two, and p95 and p99 are both index 9, the maximum.
    const auto at = [&](double q) { return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))]; };
    s.p50 = at(0.50);
    s.p95 = at(0.95);
    s.p99 = at(0.99);
    s.max = samples.back();
    s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
    return s;
}

void printFigure(const char* name, const QString& values)
{
    std::printf("%-34s %s\n", name, qPrintable(values));
    std::fflush(stdout);
}

void runFor(double seconds)
{
    // Nothing but the windows' own timers wakes the loop: the measure must not spin.
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool runUntil(const std::function<bool()>& done, double seconds)
{
    // A condition that already holds returns at once, without running the loop.
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    // Checked about every 5 ms, so done is called many times and should be cheap and free of side
    // effects.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > qint64(seconds * 1000))
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    // Asked once more, so the result tells the condition's state at the end, whether it was met or
    // the time ran out.
    return done();
}

FrameWatch::FrameWatch(engine::Engine& engine, QWidget* widget) : m_widget(widget)
{
    // Room for 65536 entries, about 18 minutes at 60 a second, keeps reallocation out of the
    // measured run.
    m_frames.reserve(1 << 16);
    m_paints.reserve(1 << 16);
    widget->installEventFilter(this);
    // The engine keeps its callbacks for its whole life; the watch outlives the run.
    engine.addFrameCallback(nullptr, [this](double) { m_frames.push_back(wallSeconds()); });
}

void FrameWatch::clear()
{
    m_frames.clear();
    m_paints.clear();
}

// Takes times in seconds and returns milliseconds: 1.000, 1.016, 1.050 gives 34. Fewer than two
// times give 0.
double FrameWatch::longestGap(const std::vector<double>& times)
{
    double gap = 0;
    for (size_t i = 1; i < times.size(); ++i)
        gap = std::max(gap, times[i] - times[i - 1]);
    return gap * 1000;
}

double FrameWatch::longestFrameGapMs() const
{
    return longestGap(m_frames);
}

double FrameWatch::longestPaintGapMs() const
{
    return longestGap(m_paints);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Paint)
        m_paints.push_back(wallSeconds());
    // Only notes the time before the widget handles the event; returning true would swallow the
    // paint.
    return false;
}

QString benchSprite(int i)
{
    // Wraps round, so any non-negative i names a sprite that addBenchSprites has made.
    return QStringLiteral("bench/sprite_%1").arg(i % kBenchSprites);
}

void addBenchSprites()
{
    QImage background(1706, 960, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&background);
        QLinearGradient g(0, 0, 1706, 960);
        g.setColorAt(0, QColor(20, 40, 90));
        g.setColorAt(1, QColor(120, 30, 60));
        p.fillRect(background.rect(), g);
        for (int i = 0; i < 200; ++i)
            p.fillRect(QRectF((i * 97) % 1706, (i * 61) % 960, 30, 30), QColor(255, 255, 255, 20));
    }
    engine::Sprites::addImage(QStringLiteral("bench/background"), background);
    for (int i = 0; i < kBenchSprites; ++i) {
        // Four sizes in turn: 48, 72, 96 and 120.
        const int side = 48 + (i % 4) * 24;
        QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the rounded shape doesn't cover the corners.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(side / 2.0, side / 2.0, side / 2.0);
        g.setColorAt(0, QColor::fromHsv((i * 37) % 360, 200, 255));
        g.setColorAt(1, QColor::fromHsv((i * 37) % 360, 200, 120, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, side, side), side / 5.0, side / 5.0);
        // Painting must be finished before the image is handed over.
        p.end();
        engine::Sprites::addImage(benchSprite(i), img);
    }
}

} // namespace bench
