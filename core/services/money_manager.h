#pragma once

#include "core/services/step_count.h"

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

#include <QString>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace services {

// The chip balance as the screens show it. The real balance (AppState::chipBalance) jumps
// when the server reports it; the shown one runs there over two seconds, a step a frame, so
// balance texts count instead of jumping. Also counts jackpot texts for the slot screens.
// One per scene; a second one while the first lives removes itself.
class MoneyManager : public engine::Component {
public:
    static constexpr double kCoinCountSeconds = 2.0;

    // The live service, or nullptr.
    static MoneyManager* instance();

    qint64 shownCoin() const { return m_shownCoin; }
    qint64 targetCoin() const { return m_targetCoin; }
    bool isCounting() const;
    // The shown balance as text, grouped with at least two digits ("00", "1,234,567").
    QString FakeCoin() const;
    // Raised each time the live service sets the shown balance: when it is enabled, at login
    // and at every step of a count. The texts that show it follow this instead of asking
    // every frame.
    static engine::Event<>& shownCoinChanged();

    // Shows the balance at once, without counting (right after the profile's balances).
    void OnLoginUpdateCurrCoin();
    // Listener of AppState::balanceChanged: a "chip" change starts a new count from the value
    // shown now.
    void onCoinChanged(const QString& balanceName);

    // Counts `text` from `from` to `to` over `seconds`. A new count on a text replaces the
    // one running there; a count shorter than a frame writes `to` at once.
    void OnPotChange(engine::Text* text, qint64 from, qint64 to, double seconds);
    bool isPotCounting(const engine::Text* text) const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine coinCount(StepCount count);
    engine::Routine potCount(engine::Weak<engine::Text> text, StepCount count);
    double frameSeconds() const;
    engine::RoutineRunner* routines() const;
    void stopCoinCount();
    void setShownCoin(qint64 value);
    void stopPotCount(const engine::Text* text);

    qint64 m_shownCoin = 0;
    qint64 m_targetCoin = 0;
    engine::RoutineId m_coinRoutine = 0;
    std::vector<std::pair<engine::Weak<engine::Text>, engine::RoutineId>> m_potCounts;
    bool m_duplicate = false;
};

} // namespace services
