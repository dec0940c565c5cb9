/*
 * Lays steps out as delays in the match's scope, each stamped with its run number; restart() and
 * cancel() raise that number, so an older step returns without acting.
 */
#include "games/table/match_sequence.h"

#include <algorithm>

namespace games::table {

void MatchSequence::restart()
{
    cancel();
    m_cursor = 0;
}

void MatchSequence::at(double offset, std::function<void()> step)
{
    ++*m_pending;
    const int run = *m_run;
    m_scope.after(std::max(0.0, offset), [run, current = m_run, pending = m_pending, step = std::move(step)] {
        if (*current != run)
            return;
        // Lowered before the step runs, so the last step already sees running() as false.
        --*pending;
        step();
    });
}

void MatchSequence::wait(double seconds)
{
    if (seconds > 0)
        m_cursor += seconds;
}

void MatchSequence::cancel()
{
    ++*m_run;
    *m_pending = 0;
}

} // namespace games::table
