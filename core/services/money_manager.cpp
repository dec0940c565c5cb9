/*
 * Animates the displayed chip balance and any number of pot texts, so that figures count towards a
 * new value instead of jumping. A "chip" change in AppState reaches onCoinChanged, which starts a
 * routine that moves the shown value frame by frame and raises shownCoinChanged at each step. Pot
 * counts run the same way but write straight into their text, with one count per text. Where no
 * routine can run, the final figure is shown at once.
 */
#include "core/services/money_manager.h"

#include "core/services/money_format.h"
#include "core/services/app_state.h"

#include "core/services/services_log.h"
#include "engine/engine.h"
#include "engine/single_live.h"
#include "engine/widgets/text.h"

#include <QDebug>
#include <algorithm>

namespace services {

namespace {

engine::SingleLive<MoneyManager, engine::Newcomer::RemovesItself>& registered()
{
    static engine::SingleLive<MoneyManager, engine::Newcomer::RemovesItself> service;
    return service;
}

QString moneyText(qint64 value)
{
    return Utils::FormatMoney(value, false);
}

} // namespace

MoneyManager* MoneyManager::instance()
{
    return registered().get();
}

void MoneyManager::awake()
{
    // A failed claim marks this as a duplicate, so awake must run before onEnable, which then
    // leaves the balance event alone.
    m_duplicate = !registered().claim(this);
}

void MoneyManager::onEnable()
{
    if (m_duplicate)
        return;
    // Changes made while this was off were not heard: start from the balance as it is.
    m_targetCoin = AppState::instance().chipBalance;
    setShownCoin(m_targetCoin);
    AppState::instance().balanceChanged.subscribe(this, [this](const QString& name) { onCoinChanged(name); });
}

void MoneyManager::onDisable()
{
    AppState::instance().balanceChanged.unsubscribe(this);
    // The shown value may stop partway to the target; onEnable sets it to the current balance
    // again.
    stopCoinCount();
}

void MoneyManager::onDestroy()
{
    registered().release(this);
}

engine::RoutineRunner* MoneyManager::routines() const
{
    engine::Engine* e = engine();
    return e ? &e->routines() : nullptr;
}

double MoneyManager::frameSeconds() const
{
    const engine::Engine* e = engine();
    return e ? e->clock().deltaTime() : 0.0;
}

bool MoneyManager::isCounting() const
{
    const engine::RoutineRunner* r = routines();
    // The id stays set after a count ends by itself, so the runner has to be asked as well.
    return m_coinRoutine != 0 && r && r->isRunning(m_coinRoutine);
}

QString MoneyManager::FakeCoin() const
{
    return moneyText(m_shownCoin);
}

engine::Event<>& MoneyManager::shownCoinChanged()
{
    // Belongs to no instance, so subscriptions do not end with one manager.
    static engine::Event<> event;
    return event;
}

void MoneyManager::setShownCoin(qint64 value)
{
    // Stored before the raise, so a listener that calls FakeCoin gets the new figure.
    m_shownCoin = value;
    shownCoinChanged().raise();
}

void MoneyManager::stopCoinCount()
{
    if (engine::RoutineRunner* r = routines(); r && m_coinRoutine != 0)
        r->stop(m_coinRoutine);
    m_coinRoutine = 0;
}

void MoneyManager::OnLoginUpdateCurrCoin()
{
    stopCoinCount(); // a count still running would pull the value back
    m_targetCoin = AppState::instance().chipBalance;
    setShownCoin(m_targetCoin);
}

void MoneyManager::onCoinChanged(const QString& balanceName)
{
    const AppState& state = AppState::instance();
    // A repeated balance is ignored, which leaves a count already under way to finish.
    if (balanceName != QLatin1String("chip") || state.chipBalance == state.previousChipBalance)
        return;
    m_targetCoin = state.chipBalance;
    stopCoinCount();
    // Starts from the figure on display, not the previous balance: if a count from 100 to 200 has
    // reached 150 when the balance becomes 300, the new one runs from 150 to 300.
    StepCount count(m_shownCoin, m_targetCoin, kCoinCountSeconds, frameSeconds());
    engine::RoutineRunner* r = routines();
    if (count.finished() || !r || !isActiveAndEnabled()) {
        setShownCoin(m_targetCoin);
        return;
    }
    m_coinRoutine = r->start(this, coinCount(count));
}

// The count is taken by value because the routine lives on after onCoinChanged returns, when a
// reference to its local would dangle.
engine::Routine MoneyManager::coinCount(StepCount count)
{
    while (!count.finished()) {
        co_await engine::NextFrame{};
        co_await engine::EndOfFrame{};
        setShownCoin(count.next());
    }
}

void MoneyManager::stopPotCount(const engine::Text* text)
{
    engine::RoutineRunner* r = routines();
    std::erase_if(m_potCounts, [&](const auto& entry) {
        // Besides the entry for this text, this sweeps out those whose text is gone or whose
        // routine has ended, so finished counts do not pile up. With no runner, every entry goes.
        const bool drop = entry.first.get() == text || entry.first.expired() || !r || !r->isRunning(entry.second);
        if (drop && r)
            r->stop(entry.second);
        return drop;
    });
}

bool MoneyManager::isPotCounting(const engine::Text* text) const
{
    const engine::RoutineRunner* r = routines();
    // The null test matters: an entry whose text is gone also yields null and would otherwise
    // match.
    return text && r && std::any_of(m_potCounts.begin(), m_potCounts.end(), [&](const auto& entry) {
               return entry.first.get() == text && r->isRunning(entry.second);
           });
}

void MoneyManager::OnPotChange(engine::Text* text, qint64 from, qint64 to, double seconds)
{
    if (!text) {
        qCWarning(lcServices) << "services: a pot count needs a text";
        return;
    }
    // Two routines on one text would overwrite each other's figures in turn.
    stopPotCount(text);
    StepCount count(from, to, seconds, frameSeconds());
    engine::RoutineRunner* r = routines();
    if (count.finished() || !r || !isActiveAndEnabled()) {
        text->setText(moneyText(to)); // never leave an old jackpot standing
        return;
    }
    // An id of 0 means that nothing was started, so there is nothing to record.
    if (const engine::RoutineId id = r->start(this, potCount(text, count)))
        m_potCounts.emplace_back(text, id);
}

engine::Routine MoneyManager::potCount(engine::Weak<engine::Text> text, StepCount count)
{
    while (!count.finished()) {
        co_await engine::NextFrame{};
        co_await engine::EndOfFrame{};
        // Fetched anew after the waits of each step, since the text can be destroyed during them;
        // the count then just ends.
        engine::Text* shown = text.get();
        if (!shown)
            co_return;
        shown->setText(moneyText(count.next()));
    }
}

} // namespace services
