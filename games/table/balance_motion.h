#pragma once

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

#include <cstdint>
#include <map>

namespace engine {
class Component;
class Text;
} // namespace engine

namespace games::table {

// A seat's balance as it changes: the text grows when the balance rose and shrinks when it fell.
// The own seat counts up to a rise in at most kTicks steps; any other seat (and a fall, or a
// rise of 1) shows the new balance at once and keeps the size kPulseSeconds. A new change of a
// seat stops its running motion first, so an older count never ends over a newer balance.
class BalanceMotion {
public:
    static constexpr int kTicks = 20;
    static constexpr double kTickSeconds = 0.1;
    static constexpr double kPulseSeconds = 2;
    static constexpr double kRiseScale = 1.2;
    static constexpr double kFallScale = 0.8;

    explicit BalanceMotion(engine::Component* owner) : m_owner(owner) {}

    void play(int seat, engine::Text* text, std::int64_t from, std::int64_t to, bool ownSeat);
    void stop(int seat);
    void stopAll();
    bool running(int seat) const;

private:
    engine::Component* m_owner;
    std::map<int, engine::RoutineId> m_running;
};

} // namespace games::table
