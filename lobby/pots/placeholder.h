#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"
#include "lobby/pots/table.h"

#include <array>
#include <cstdint>

namespace engine {
class Text;
}

namespace lobby {

class PotsPanel;

// The made-up pots the lobby's pot panel shows to a player not logged in: written on the
// first frame, then growing every second until the login stops them and the server's pots
// take their place.
class PotsPlaceholder : public engine::Component {
public:
    static constexpr double kGrowthSeconds = 1;
    using Values = std::array<std::int32_t, PotTable::kSlotCount>;
    // By pot slot.
    static constexpr Values kLobbyPots{535051,  5578442, 9249616,  80071503, 550025,   4149930,
                                       9810709, 98206844, 777215,  4755536,  6377172,  117320110,
                                       824931,  6207840, 93067324, 667659,   8171007,  108177596,
                                       965979,  8435642, 70763592, 987358,   5463971,  75903864};

    explicit PotsPlaceholder(PotsPanel* panel);

    static PotsPlaceholder* live();

    // Writes the placeholder values into the panel's texts and (re)starts their growth.
    void show();
    // Stops the growth and the count-ups it started, leaving each text at its latest value.
    void stop();
    bool growing() const;

    // The working copy, grown in place.
    const Values& values() const { return m_values; }
    // How much each pot grows a second at the top slide's level position.
    static std::int32_t step(int topPotLevel);

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine PlaceholderPotRoutine();
    engine::Routine rollRoutine(engine::Weak<engine::Text> text, std::int32_t from, std::int32_t to, int slot,
                                double delay);
    void endRoll(int slot);

    engine::Weak<PotsPanel> m_panel;
    Values m_values = kLobbyPots;
    engine::RoutineId m_growth = 0;
    // The texts with a count-up running, by slot (a count cut by stop() rests them).
    std::array<int, PotTable::kSlotCount> m_rolling{};
};

} // namespace lobby
