#pragma once

#include "engine/delayed_calls.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

#include <functional>
#include <vector>

namespace engine {
class Component;
}

namespace games::table {

// The delays and routines that belong to one match (the result's sequences, the delayed
// clear of the table, a registered leave): "START_MATCH" cancels them all, so nothing of the
// last match reaches into the new one. They also end with the table.
//
//   m_match.after(5, [this] { clearTable(); });
//   m_match.cancelAll();   // START_MATCH
class MatchScope {
public:
    explicit MatchScope(engine::Component* owner) : m_owner(owner) {}

    void after(double seconds, std::function<void()> call);
    void start(engine::Routine routine);
    void cancelAll();
    // Delays and routines still to run.
    int pending() const;

private:
    engine::Component* m_owner;
    std::vector<engine::DelayId> m_delays;
    std::vector<engine::RoutineId> m_routines;
};

} // namespace games::table
