/*
 * Drives a bet slider that counts in whole steps and shows the resulting amount as text. open sets
 * the bet and the range, and every later change ends in refresh, which reads the steps back from
 * the slider and formats the amount. The widgets are held weakly, so each use checks that they
 * still exist.
 */
#include "games/table/bet_panel.h"

#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "games/table/bet_steps.h"

#include <algorithm>
#include <cmath>

namespace games::table {

BetPanel::BetPanel(Widgets widgets) : m_panel(widgets.panel), m_slider(widgets.slider), m_amount(widgets.amount)
{
    if (engine::Slider* slider = m_slider.get()) {
        slider->setWholeNumbers(true);
        engine::Weak<engine::Slider> weak(slider);
        slider->addOnValueChanged([this, weak](double) {
            if (weak.get())
                refresh();
        });
    }
}

bool BetPanel::open(std::int64_t tableBet, int maxSteps, int lastSteps)
{
    if (tableBet <= 0 || maxSteps < 1) {
        close();
        return false;
    }
    m_bet = tableBet;
    m_max = std::min(maxSteps, BetSteps::kWireMax);
    if (engine::Slider* slider = m_slider.get()) {
        slider->setRange(1, m_max);
        // A remembered step count beyond the new range is pulled in: with maxSteps 8, lastSteps 12
        // starts at 8.
        slider->setValue(std::clamp(lastSteps, 1, m_max), false);
    }
    if (engine::Node* panel = m_panel.get())
        panel->setActive(true);
    // Called directly so that the amount is right even if the slider reports no change.
    refresh();
    return true;
}

void BetPanel::close()
{
    if (engine::Node* panel = m_panel.get())
        panel->setActive(false);
}

bool BetPanel::isOpen() const
{
    const engine::Node* panel = m_panel.get();
    return panel && panel->activeSelf();
}

void BetPanel::step(bool up)
{
    if (engine::Slider* slider = m_slider.get())
        slider->setValue(slider->value() + (up ? 1 : -1));
    refresh();
}

int BetPanel::steps() const
{
    const engine::Slider* slider = m_slider.get();
    // Returning early for m_max below 1 also keeps the bounds of the clamp in order.
    if (!slider || m_max < 1)
        return 0;
    return std::clamp(int(std::lround(slider->value())), 1, m_max);
}

std::int64_t BetPanel::amount() const
{
    return BetSteps::amount(steps(), m_bet);
}

void BetPanel::refresh()
{
    if (engine::Text* text = m_amount.get())
        text->setText(Utils::FormatThousands(amount()));
}

} // namespace games::table
