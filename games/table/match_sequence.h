#pragma once

#include "games/table/match_scope.h"

#include <functional>
#include <memory>

namespace games::table {

// A routine of timed steps inside a match's scope (a comparison played band by band, a result
// shown in turns) that can also be cancelled on its own: a new run, cancel(), the match's
// "START_MATCH" (through its scope) or the table's end each stop every step still waiting. Steps
// are laid out from the start of the run: then() at the cursor, wait() moves the cursor on.
// The scope's cancelAll() drops the steps as well; cancel() with it keeps pending() true.
//
//   m_compare.restart();
//   m_compare.then([this] { showBand(0); });
//   m_compare.wait(0.5);
//   m_compare.then([this] { showTotals(); });
//   m_compare.cancel();                        // the table is cleared under it
class MatchSequence {
public:
    explicit MatchSequence(MatchScope& scope) : m_scope(scope) {}

    // A new run from now; the last run's waiting steps never run.
    void restart();
    void then(std::function<void()> step) { at(m_cursor, std::move(step)); }
    // A step `offset` seconds from the run's start, whatever the cursor (parallel lines).
    void at(double offset, std::function<void()> step);
    void wait(double seconds);
    void cancel();
    // Steps of this run still to come.
    int pending() const { return *m_pending; }
    bool running() const { return pending() > 0; }
    double cursor() const { return m_cursor; }

private:
    MatchScope& m_scope;
    // Shared with the waiting steps: a step of an older run finds another run number.
    std::shared_ptr<int> m_run = std::make_shared<int>(0);
    std::shared_ptr<int> m_pending = std::make_shared<int>(0);
    double m_cursor = 0;
};

} // namespace games::table
