#include "lobby/pots/placeholder.h"

#include "core/ui/count_up.h"
#include "core/services/money_format.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/text.h"
#include "lobby/pots/panel.h"
#include "lobby/slides/top_slide.h"
#include "platform/services.h"

#include <cstddef>
#include <limits>

namespace lobby {

namespace {
engine::SingleLive<PotsPlaceholder, engine::Newcomer::DestroysItsNode> s_live;

// The top slide's level at creation, when there is no slide to ask.
constexpr int kDefaultTopPotLevel = 3;

int topPotLevel()
{
    const TopSlide* slide = TopSlide::instance();
    return slide ? slide->topPotLevel() : kDefaultTopPotLevel;
}
} // namespace

PotsPlaceholder::PotsPlaceholder(PotsPanel* panel) : m_panel(panel) {}

PotsPlaceholder* PotsPlaceholder::live()
{
    return s_live.get();
}

void PotsPlaceholder::awake()
{
    s_live.claim(this);
}

void PotsPlaceholder::onDestroy()
{
    s_live.release(this);
}

std::int32_t PotsPlaceholder::step(int topPotLevel)
{
    switch (topPotLevel) {
    case 0:
        return 10;
    case 1:
        return 100;
    case 2:
        return 1000;
    default:
        return 50;
    }
}

void PotsPlaceholder::show()
{
    stop();
    if (PotsPanel* panel = m_panel.get())
        for (int slot = 0; slot < PotTable::kSlotCount; ++slot)
            if (engine::Text* text = panel->lobbyPotText(slot))
                text->setText(Utils::FormatMoney(m_values[std::size_t(slot)], false));
    if (engine())
        m_growth = engine()->routines().start(this, PlaceholderPotRoutine());
}

bool PotsPlaceholder::growing() const
{
    return m_growth && engine() && engine()->routines().isRunning(m_growth);
}

void PotsPlaceholder::stop()
{
    if (engine())
        engine()->routines().stopAll(this); // the growth and its count-ups
    m_growth = 0;
    PotsPanel* panel = m_panel.get();
    for (int slot = 0; slot < PotTable::kSlotCount; ++slot) {
        if (!m_rolling[std::size_t(slot)])
            continue;
        m_rolling[std::size_t(slot)] = 0;
        // A count cut short would otherwise leave its text mid-way and enlarged.
        if (engine::Text* text = panel ? panel->lobbyPotText(slot) : nullptr) {
            Utils::EndCountUpSwell(text);
            text->setText(Utils::FormatMoney(m_values[std::size_t(slot)], false));
        }
    }
}

engine::Routine PotsPlaceholder::PlaceholderPotRoutine()
{
    co_await engine::WaitSeconds{kGrowthSeconds};
    for (;;) {
        // The top slide's tab may have changed the level since the last second.
        const std::int32_t grow = step(topPotLevel());
        PotsPanel* panel = m_panel.get();
        for (int slot = 0; slot < PotTable::kSlotCount; ++slot) {
            std::int32_t& value = m_values[std::size_t(slot)];
            // A lobby left open for years stops growing rather than overflow.
            if (value > std::numeric_limits<std::int32_t>::max() - grow)
                continue;
            if (engine::Text* text = panel ? panel->lobbyPotText(slot) : nullptr) {
                // Quick: a random wait of 0.5 to 1 s.
                const double delay = platform::services().random().real(0.5, 1.0);
                ++m_rolling[std::size_t(slot)];
                engine()->routines().start(this, rollRoutine(text, value, value + grow, slot, delay));
            }
            value += grow;
        }
        co_await engine::WaitSeconds{kGrowthSeconds};
    }
}

// Run on this object rather than on the panel, so that the login stops the counts in flight:
// one ending after the server's pots arrived would put a made-up number back.
engine::Routine PotsPlaceholder::rollRoutine(engine::Weak<engine::Text> text, std::int32_t from, std::int32_t to,
                                             int slot, double delay)
{
    if (engine::Text* shown = text.get())
        co_await Utils::CountUpRoutine(shown, from, to, 1.0, 1.2, delay);
    // The swell outlasts the count: end it with the count, as the next one starts its own.
    Utils::EndCountUpSwell(text.get());
    endRoll(slot);
}

void PotsPlaceholder::endRoll(int slot)
{
    if (slot >= 0 && slot < PotTable::kSlotCount && m_rolling[std::size_t(slot)] > 0)
        --m_rolling[std::size_t(slot)];
}

} // namespace lobby
