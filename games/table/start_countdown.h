#pragma once

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

namespace engine {
class Component;
class Text;
} // namespace engine

namespace games::table {

// The count-down before a match: "CHUẨN BỊ", then seconds - 2 down to 1, then "BẮT ĐẦU", each
// shown kStepSeconds and hidden kStepSeconds. One at a time: a new one stops the running one,
// and a stopped one is hidden.
class StartCountdown {
public:
    static constexpr double kStepSeconds = 0.5;

    StartCountdown(engine::Component* owner, engine::Text* text);

    void start(int seconds);
    void stop();
    bool running() const;

private:
    static engine::Routine run(engine::Weak<engine::Text> text, int seconds);

    engine::Component* m_owner;
    engine::Weak<engine::Text> m_text;
    engine::RoutineId m_routine = 0;
};

} // namespace games::table
