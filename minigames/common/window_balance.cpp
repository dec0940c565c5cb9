/*
 * Shows a chip amount in a text, either at once or through a counting routine in a slot of the
 * window's scope. Following the session turns its "chip" notices into counts, until the scope runs
 * the remover registered with it.
 */
#include "minigames/common/window_balance.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "core/ui/count_up.h"
#include "engine/widgets/text.h"
#include "minigames/common/window_scope.h"

namespace minigames {

WindowBalance::WindowBalance(WindowScope& scope, int slot, engine::Text* text)
    : m_scope(scope), m_slot(slot), m_text(text)
{
}

void WindowBalance::show(qint64 value)
{
    m_scope.stopRoutine(m_slot);
    m_value = value;
    if (engine::Text* t = m_text.get()) {
        // The stopped routine never reaches its own last step, so the text's swell is ended here.
        Utils::EndCountUpSwell(t);
        t->setText(Utils::FormatMoney(value, false));
    }
}

void WindowBalance::countTo(qint64 to)
{
    if (to == m_value)
        return;
    engine::Text* t = m_text.get();
    if (!t) {
        // Without a text the amount is still kept, so `value()` stays right.
        m_value = to;
        return;
    }
    Utils::EndCountUpSwell(t);
    const qint64 from = m_value;
    // Held from the start of the count, so a second notice of the same balance returns early and
    // doesn't restart it.
    m_value = to;
    m_scope.startRoutine(m_slot, count(engine::Weak<engine::Text>(t), from, to));
}

engine::Routine WindowBalance::count(engine::Weak<engine::Text> text, qint64 from, qint64 to)
{
    co_await Utils::CountUpRoutine(text.get(), from, to, kCountSeconds, kCountScale, 0);
    // The figure is back to its size once it stands on its amount.
    if (engine::Text* t = text.get())
        Utils::EndCountUpSwell(t);
}

void WindowBalance::followSession()
{
    engine::Text* t = m_text.get();
    if (!t)
        return;
    services::AppState& state = services::AppState::instance();
    // The handler captures `this`, so this object has to outlast the subscription, which is keyed
    // by the text.
    state.balanceChanged.subscribe(t, [this](const QString& kind) {
        if (kind == u"chip")
            countTo(services::AppState::instance().chipBalance);
    });
    engine::Weak<engine::Text> owner(t);
    m_scope.addListener([owner] {
        if (engine::Text* o = owner.get())
            services::AppState::instance().balanceChanged.unsubscribe(o);
    });
}

} // namespace minigames
