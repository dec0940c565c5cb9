#pragma once

#include <QtGlobal>

namespace services {

// A count from one amount to another, one equal step a frame. The number of steps is the
// duration over the frame length at the start, so the count takes as many frames as fit in
// the duration at that frame rate. A duration shorter than one frame, or a frame length that
// is zero or not a number, leaves no steps: the count is over at once and `to` is its value.
// Amounts are exact in 64 bits at every step.
class StepCount {
public:
    // More steps than this (a frame of a few microseconds) would only stretch the count.
    static constexpr qint64 kMaxSteps = 100000;

    StepCount(qint64 from, qint64 to, double duration, double frameSeconds);

    bool finished() const { return m_done >= m_steps; }
    qint64 steps() const { return m_steps; }
    qint64 target() const { return m_to; }
    // The value after the next step; the last step lands exactly on `to`.
    qint64 next();

private:
    qint64 m_from;
    qint64 m_to;
    qint64 m_steps = 0;
    qint64 m_done = 0;
};

} // namespace services
