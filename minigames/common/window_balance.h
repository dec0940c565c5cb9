#pragma once

#include "engine/object.h"
#include "engine/routine.h"

#include <QtGlobal>

namespace engine {
class Text;
}

namespace minigames {

class WindowScope;

// The player's chips as a window shows them (64-bit, the session's width). While the window
// follows the session, every change of the chip balance is shown, a fall as well as a rise,
// counted from the figure shown to the new one; the count ends exactly on the amount.
class WindowBalance {
public:
    static constexpr double kCountSeconds = 3.0;
    static constexpr double kCountScale = 1.5;

    WindowBalance(WindowScope& scope, int slot, engine::Text* text);

    // Shows `value` at once, stopping a count.
    void show(qint64 value);
    // Counts from the value held to `to`; nothing when they are equal.
    void countTo(qint64 to);
    // From now until the scope clears, each change of the session's chip balance is counted to.
    void followSession();
    qint64 value() const { return m_value; }

private:
    static engine::Routine count(engine::Weak<engine::Text> text, qint64 from, qint64 to);

    WindowScope& m_scope;
    int m_slot;
    engine::Weak<engine::Text> m_text;
    qint64 m_value = 0;
};

} // namespace minigames
