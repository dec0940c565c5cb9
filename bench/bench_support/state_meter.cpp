/*
 * Turns Qt's event stream into per-frame costs: the event filter opens a sample when a QTimer is
 * about to fire, and the loop in measure() closes it once the engine's frame callback has advanced
 * the step counter. Both sides share the open flag and the values noted at opening, so they rely
 * on running in one thread.
 */
#include "bench/bench_support/state_meter.h"

#include "bench/bench_support/thread_starts.h"
#include "engine/engine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace bench {

StateMeter::StateMeter(engine::Engine& engine, QWidget* widget) : m_widget(widget), m_steps(std::make_shared<int>(0))
{
    // The callback holds its own reference to the counter, so it stays valid if the engine calls
    // it after the meter is gone.
    engine.addFrameCallback(nullptr, [steps = m_steps](double) { ++*steps; });
    qApp->installEventFilter(this);
}

StateMeter::~StateMeter()
{
    qApp->removeEventFilter(this);
}

StateMeter::Cost StateMeter::measure(int windows, double seconds, const std::function<void()>& between)
{
    Cost cost;
    std::vector<double> mainMs;
    std::vector<double> processMs;
    const bool resetOk = resetPeakResident();
    double sampledPeak = residentMiB();
    const std::uint64_t starts0 = threadPoolStarts();
    m_paints = 0;
    m_paintedPixels = 0;
    for (int w = 0; w < windows; ++w) {
        m_open = false;
        const double cpu0 = processCpuSeconds();
        const double wall0 = wallSeconds();
        const double deadline = wall0 + seconds;
        while (wallSeconds() < deadline) {
            // The frame loop's timer wakes the loop at least every 16 ms.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (m_open && *m_steps != m_stepsAtOpen) {
                // Delivers events the frame posted, such as repaint requests, before the clocks
                // are read, so their CPU counts in this frame.
                QCoreApplication::sendPostedEvents();
                processMs.push_back((processCpuSeconds() - m_cpuAtOpen) * 1000);
                mainMs.push_back((threadCpuSeconds() - m_threadCpuAtOpen) * 1000);
                m_open = false;
                if (!resetOk)
                    sampledPeak = std::max(sampledPeak, residentMiB());
            }
            // Skipped while a sample is open, so the caller's moves are not charged to a frame.
            if (between && !m_open)
                between();
        }
        // Divides by the time really elapsed, as the last pass can overrun the deadline: 0.5 CPU
        // seconds over 10 s gives 5. Several busy threads can push it above 100.
        cost.windowPcts.push_back(100.0 * (processCpuSeconds() - cpu0) / (wallSeconds() - wall0));
    }
    m_open = false;
    cost.pct = median(cost.windowPcts);
    cost.mainThread = summarize(mainMs);
    cost.process = summarize(processMs);
    cost.frames = int(mainMs.size());
    cost.paints = m_paints;
    cost.paintedPixels = m_paintedPixels;
    cost.threadStarts = threadPoolStarts() - starts0;
    cost.peakRssMiB = resetOk ? peakResidentSinceResetMiB() : sampledPeak;
    return cost;
}

bool StateMeter::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the timer's own handler, so the noted clocks exclude none of its
    // work. Further timers leave an open sample's start alone.
    if (event->type() == QEvent::Timer && !m_open && qobject_cast<QTimer*>(watched)) {
        m_open = true;
        m_stepsAtOpen = *m_steps;
        m_cpuAtOpen = processCpuSeconds();
        m_threadCpuAtOpen = threadCpuSeconds();
    } else if (event->type() == QEvent::Paint && watched == m_widget) {
        ++m_paints;
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            m_paintedPixels += double(r.width()) * r.height();
    }
    return false;
}

QString floorFields(double pct, double floorPct, double targetTimes)
{
    // A floor of zero gives a ratio of 0 but still reports not_met; 3 against a floor of 6 gives
    // 0.50.
    const double times = floorPct > 0 ? pct / floorPct : 0;
    return QStringLiteral("pct_of_core=%1 repaint_floor_pct=%2 x_floor=%3 target_x_floor<=%4 %5")
        .arg(pct, 0, 'f', 2)
        .arg(floorPct, 0, 'f', 2)
        .arg(times, 0, 'f', 2)
        .arg(targetTimes, 0, 'f', 1)
        .arg(floorPct > 0 && times <= targetTimes ? QStringLiteral("met") : QStringLiteral("not_met"));
}

} // namespace bench
