#include "core/services/step_count.h"

#include <cmath>

namespace services {

StepCount::StepCount(qint64 from, qint64 to, double duration, double frameSeconds) : m_from(from), m_to(to)
{
    if (!(frameSeconds > 0) || !(duration > 0))
        return; // also NaN: no steps
    const double steps = std::floor(duration / frameSeconds);
    if (steps >= 1)
        m_steps = steps < double(kMaxSteps) ? qint64(steps) : kMaxSteps;
}

qint64 StepCount::next()
{
    if (finished())
        return m_to;
    ++m_done;
    if (m_done == m_steps)
        return m_to;
    // The difference of two 64-bit amounts needs 65 bits, its product with the step more.
    const __int128 span = __int128(m_to) - __int128(m_from);
    return qint64(__int128(m_from) + span * m_done / m_steps);
}

} // namespace services
