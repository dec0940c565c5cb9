/*
 * Plays a start countdown on one text widget as an engine routine: a ready text, then falling
 * numbers, then the start text, each shown for one step. start() ends an earlier routine first, so
 * two never write to the text together.
 */
#include "games/table/start_countdown.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"

namespace games::table {

namespace {
void showText(const engine::Weak<engine::Text>& text, const QString& value)
{
    if (engine::Text* t = text.get()) {
        t->setText(value);
        t->node()->setActive(true);
    }
}
void hideText(const engine::Weak<engine::Text>& text)
{
    if (engine::Text* t = text.get())
        t->node()->setActive(false);
}
} // namespace

StartCountdown::StartCountdown(engine::Component* owner, engine::Text* text) : m_owner(owner), m_text(text) {}

void StartCountdown::start(int seconds)
{
    stop();
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    if (eng)
        m_routine = eng->routines().start(m_owner, run(m_text, seconds));
}

void StartCountdown::stop()
{
    if (engine::Engine* eng = m_owner ? m_owner->engine() : nullptr; eng && m_routine)
        eng->routines().stop(m_routine);
    // Cleared and hidden even when no routine was running.
    m_routine = 0;
    hideText(m_text);
}

bool StartCountdown::running() const
{
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    // The id is kept after the routine ends by itself, so the engine has to be asked.
    return eng && m_routine && eng->routines().isRunning(m_routine);
}

engine::Routine StartCountdown::run(engine::Weak<engine::Text> text, int seconds)
{
    // With 5 seconds the numbers are 3, 2, 1 and then the start text; with 2 or fewer the start
    // text follows the ready text directly.
    int left = seconds - 2;
    showText(text, QStringLiteral("CHUẨN BỊ"));
    co_await engine::WaitSeconds{kStepSeconds};
    hideText(text);
    while (true) {
        co_await engine::WaitSeconds{kStepSeconds};
        const bool last = left <= 0;
        showText(text, last ? QStringLiteral("BẮT ĐẦU") : QString::number(left));
        co_await engine::WaitSeconds{kStepSeconds};
        hideText(text);
        if (last)
            co_return;
        --left;
    }
}

} // namespace games::table
