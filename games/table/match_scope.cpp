/*
 * Hands delays and routines to the owner's engine and keeps their ids, so that one call can end
 * whatever a match started. Without an owner or an engine nothing is started, and pending() gives
 * 0.
 */
#include "games/table/match_scope.h"

#include "engine/component.h"
#include "engine/engine.h"

#include <algorithm>

namespace games::table {

void MatchScope::after(double seconds, std::function<void()> call)
{
    if (engine::Engine* eng = m_owner ? m_owner->engine() : nullptr)
        m_delays.push_back(eng->delay(m_owner, seconds, std::move(call)));
}

void MatchScope::start(engine::Routine routine)
{
    if (engine::Engine* eng = m_owner ? m_owner->engine() : nullptr)
        if (const engine::RoutineId id = eng->routines().start(m_owner, std::move(routine)))
            m_routines.push_back(id);
}

void MatchScope::cancelAll()
{
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    if (eng) {
        for (engine::DelayId id : m_delays)
            eng->delays().cancel(id);
        for (engine::RoutineId id : m_routines)
            eng->routines().stop(id);
    }
    // Emptied even when there is no engine to cancel with, so no old id is carried into the next
    // match.
    m_delays.clear();
    m_routines.clear();
}

int MatchScope::pending() const
{
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    if (!eng)
        return 0;
    // Ids stay listed after their delay has run, so each is looked up: with three delays kept and
    // two already done, this counts 1.
    const auto delays = std::count_if(m_delays.begin(), m_delays.end(),
                                      [eng](engine::DelayId id) { return eng->delays().isPending(id); });
    const auto routines = std::count_if(m_routines.begin(), m_routines.end(),
                                        [eng](engine::RoutineId id) { return eng->routines().isRunning(id); });
    return int(delays + routines);
}

} // namespace games::table
