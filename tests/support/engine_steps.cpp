/*
 * Alternates engine frames with Qt event processing on the calling thread, so a condition can come
 * true through either, and bounds both waits by real time instead of by the stepped clock.
 */
#include "tests/support/engine_steps.h"

#include "engine/engine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace testsupport {

void stepFor(engine::Engine& engine, double seconds, double frame)
{
    // The small tolerance absorbs rounding in the running sum: sixty additions of 1/60 may end
    // just under 1.0 and would otherwise cost a 61st frame.
    for (double done = 0; done < seconds - 1e-9; done += frame) {
        engine.step(frame);
        QCoreApplication::processEvents();
    }
}

bool stepUntil(engine::Engine& engine, const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // step, even with a time-out of 0.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        engine.step(1.0 / 60);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool waitUntil(engine::Engine& engine, const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        engine.step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200); // leave the other threads the processor
    }
    return true;
}

} // namespace testsupport
