#pragma once

#include "engine/object.h"
#include "engine/routine.h"

#include <QString>

#include <functional>
#include <memory>

namespace engine {
class Text;
}

namespace minigames {

class WindowScope;

// A phase's seconds shown as "00:NN" (at least two digits, thousands grouped: 120 shows
// "00:120"), one a second down to "00:00", which stays a second before the text hides. One at
// a time, in its slot of the window's scope: a new phase's count-down cancels the running one.
class SecondsCountdown {
public:
    SecondsCountdown(WindowScope& scope, int slot, engine::Text* text);

    // `tick` hears each value as it is shown.
    void start(int seconds, std::function<void(int left)> tick = {});
    // Stops and hides.
    void stop();
    bool running() const;
    // The value last shown; -1 before any.
    int secondsLeft() const { return *m_left; }

    static QString format(int seconds);

private:
    static engine::Routine run(engine::Weak<engine::Text> text, int seconds, std::shared_ptr<int> left,
                               std::function<void(int)> tick);

    WindowScope& m_scope;
    int m_slot;
    engine::Weak<engine::Text> m_text;
    std::shared_ptr<int> m_left = std::make_shared<int>(-1);
};

} // namespace minigames
