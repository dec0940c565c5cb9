/*
 * Keeps weak handles to the registered toggles and turns the others off when one goes on. Toggles
 * add and remove themselves and call notifyToggleOn; the group answers through setFromGroup, which
 * does not ask the group again, so the two do not call each other in circles. Inactive toggles
 * neither count as on nor are turned off by notifyToggleOn.
 */
#include "engine/widgets/toggle_group.h"

#include "engine/widgets/toggle.h"

#include <algorithm>

namespace engine {

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : Cloneable<ToggleGroup>(other), m_allowSwitchOff(other.m_allowSwitchOff)
{
}

void ToggleGroup::prune()
{
    std::erase_if(m_toggles, [](const Weak<Toggle>& t) { return t.expired(); });
}

void ToggleGroup::registerToggle(Toggle* toggle)
{
    prune();
    // A toggle already listed is not added again, so setGroup and onEnable can both register it.
    if (toggle && std::none_of(m_toggles.begin(), m_toggles.end(), [toggle](const auto& t) { return t.get() == toggle; }))
        m_toggles.emplace_back(toggle);
}

void ToggleGroup::unregisterToggle(Toggle* toggle)
{
    std::erase_if(m_toggles, [toggle](const Weak<Toggle>& t) { return t.expired() || t.get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const
{
    std::vector<Toggle*> out;
    for (const auto& weak : m_toggles)
        if (Toggle* t = weak.get(); t && t->isActiveAndEnabled())
            out.push_back(t);
    return out;
}

bool ToggleGroup::anyTogglesOn() const
{
    const auto toggles = activeToggles();
    return std::any_of(toggles.begin(), toggles.end(), [](Toggle* t) { return t->isOn(); });
}

void ToggleGroup::notifyToggleOn(Toggle* toggle, bool notify)
{
    // Collected first: a callback may switch toggles, and handles keep dead ones harmless.
    std::vector<Weak<Toggle>> others;
    for (Toggle* t : activeToggles())
        if (t != toggle)
            others.emplace_back(t);
    for (auto& weak : others)
        if (Toggle* t = weak.get())
            t->setFromGroup(false, notify);
}

void ToggleGroup::setAllTogglesOff(bool notify)
{
    // Copied because a callback may register or unregister toggles while the loop runs.
    // allowSwitchOff is not asked here, so the group may end with none on.
    std::vector<Weak<Toggle>> toggles(m_toggles.begin(), m_toggles.end());
    for (auto& weak : toggles)
        if (Toggle* t = weak.get())
            t->setFromGroup(false, notify);
}

void ToggleGroup::start()
{
    // Leave exactly one on when switching off is not allowed, and never more than one.
    const auto toggles = activeToggles();
    auto firstOn = std::find_if(toggles.begin(), toggles.end(), [](Toggle* t) { return t->isOn(); });
    if (firstOn != toggles.end())
        notifyToggleOn(*firstOn, true);
    else if (!m_allowSwitchOff && !toggles.empty())
        toggles.front()->setIsOn(true);
}

} // namespace engine
