#pragma once

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

namespace engine {
class Component;
class Text;
} // namespace engine

namespace games::xocdia {

// The table's seconds: shown from `seconds` down to 1, a second each, then hidden, so that a
// finished count never stays on the table. One at a time: a new one stops the running one.
class SecondsCountdown {
public:
    static constexpr double kStepSeconds = 1.0;

    SecondsCountdown(engine::Component* owner, engine::Text* text);

    void start(int seconds);
    // Stops and hides.
    void stop();
    bool running() const;

private:
    engine::Component* m_owner;
    engine::Weak<engine::Text> m_text;
    engine::RoutineId m_routine = 0;
};

} // namespace games::xocdia
