/*
 * Shows a running count of seconds in a text, driven by a coroutine that is started on the owner's
 * behalf. A start always goes through stop() first, so an earlier count cannot keep writing to the
 * same text. The text is held weakly, and each step looks it up again before touching it.
 */
#include "games/xocdia/xocdia_countdown.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"

namespace games::xocdia {

namespace {
void hide(const engine::Weak<engine::Text>& text)
{
    if (engine::Text* t = text.get())
        t->node()->setActive(false);
}
engine::Routine run(engine::Weak<engine::Text> text, int seconds)
{
    for (int left = seconds; left >= 1; --left) {
        if (engine::Text* t = text.get()) {
            t->setText(QString::number(left));
            t->node()->setActive(true);
        }
        co_await engine::WaitSeconds{SecondsCountdown::kStepSeconds};
    }
    // Reached when the count runs out; a routine stopped midway leaves the hiding to stop().
    hide(text);
}

} // namespace

SecondsCountdown::SecondsCountdown(engine::Component* owner, engine::Text* text) : m_owner(owner), m_text(text) {}

void SecondsCountdown::start(int seconds)
{
    // Comes before the range check, so start(0) clears a running count and begins none.
    stop();
    if (seconds < 1)
        return;
    if (engine::Engine* eng = m_owner ? m_owner->engine() : nullptr)
        m_routine = eng->routines().start(m_owner, run(m_text, seconds));
}

void SecondsCountdown::stop()
{
    if (engine::Engine* eng = m_owner ? m_owner->engine() : nullptr; eng && m_routine)
        eng->routines().stop(m_routine);
    m_routine = 0;
    hide(m_text);
}

bool SecondsCountdown::running() const
{
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    return eng && m_routine && eng->routines().isRunning(m_routine);
}

} // namespace games::xocdia
