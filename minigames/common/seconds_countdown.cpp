/*
 * Runs a count-down as a routine in one slot of the window's scope, writing each second to the
 * text and to a shared count. `start` replaces a running count, `stop` ends it and hides the text,
 * and the last value stays readable afterwards.
 */
#include "minigames/common/seconds_countdown.h"

#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "minigames/common/window_scope.h"

namespace minigames {

SecondsCountdown::SecondsCountdown(WindowScope& scope, int slot, engine::Text* text)
    : m_scope(scope), m_slot(slot), m_text(text)
{
}

QString SecondsCountdown::format(int seconds)
{
    return QStringLiteral("00:") + Utils::FormatMoney(seconds, false);
}

void SecondsCountdown::start(int seconds, std::function<void(int)> tick)
{
    m_scope.stopRoutine(m_slot);
    // A negative number only hides the text, while 0 still shows "00:00" for a second.
    if (seconds < 0) {
        stop();
        return;
    }
    m_scope.startRoutine(m_slot, run(m_text, seconds, m_left, std::move(tick)));
}

void SecondsCountdown::stop()
{
    m_scope.stopRoutine(m_slot);
    if (engine::Text* t = m_text.get())
        t->node()->setActive(false);
}

bool SecondsCountdown::running() const
{
    return m_scope.routineRunning(m_slot);
}

// Static, with all it needs passed in, so the routine doesn't depend on the SecondsCountdown
// object. From 2 it shows 2, 1 and 0, a second each.
engine::Routine SecondsCountdown::run(engine::Weak<engine::Text> text, int seconds, std::shared_ptr<int> left,
                                      std::function<void(int)> tick)
{
    for (int n = seconds; n >= 0; --n) {
        *left = n;
        if (engine::Text* t = text.get()) {
            t->setText(format(n));
            t->node()->setActive(true);
        }
        if (tick)
            tick(n);
        co_await engine::WaitSeconds{1};
    }
    if (engine::Text* t = text.get())
        t->node()->setActive(false);
}

} // namespace minigames
