/*
 * Switches an on/off control and keeps its two mark nodes and its group in step. A click or
 * setIsOn first checks with an active group whether the toggle has to be on; otherwise the call
 * ends in applyValue, as does setFromGroup, and an unchanged value is ignored there. Enabling and
 * disabling the toggle add it to the group's list and take it out again.
 */
#include "engine/widgets/toggle.h"

#include "engine/clone_map.h"
#include "engine/node.h"
#include "engine/widgets/toggle_group.h"

namespace engine {

void Toggle::setIsOn(bool on, bool notify)
{
    ToggleGroup* group = m_group.get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        const bool was = m_isOn;
        m_isOn = on; // the group's question below must see the new value
        // Turning off the one lit toggle while switching off is not allowed finds no other on, so
        // keepOn is true and it stays lit. With another one on, applyValue below turns it off.
        const bool keepOn = on || (!group->anyTogglesOn() && !group->allowSwitchOff());
        // Put back so that the change tests here and in applyValue compare with the state before
        // the call.
        m_isOn = was;
        if (keepOn) {
            const bool changed = !m_isOn;
            m_isOn = true;
            showCheckmark();
            group->notifyToggleOn(this, notify);
            if (changed && notify)
                m_onValueChanged.raise(true);
            return;
        }
    }
    applyValue(on, notify);
}

void Toggle::setFromGroup(bool on, bool notify)
{
    applyValue(on, notify);
}

void Toggle::applyValue(bool on, bool notify)
{
    if (m_isOn == on)
        return;
    m_isOn = on;
    showCheckmark();
    if (notify)
        m_onValueChanged.raise(on);
}

void Toggle::showCheckmark()
{
    if (Node* mark = m_checkmark.get())
        mark->setActive(m_isOn);
    if (Node* mark = m_offMark.get())
        mark->setActive(!m_isOn);
}

void Toggle::setCheckmark(Node* node)
{
    m_checkmark = node;
    showCheckmark();
}

void Toggle::setOffMark(Node* node)
{
    m_offMark = node;
    showCheckmark();
}

void Toggle::setGroup(ToggleGroup* group)
{
    if (m_group.get() == group)
        return;
    if (ToggleGroup* old = m_group.get())
        old->unregisterToggle(this);
    m_group = group;
    // A disabled toggle only remembers its group; onEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->registerToggle(this);
        if (m_isOn)
            group->notifyToggleOn(this, true);
    }
}

void Toggle::onPointerClick(const PointerEvent&)
{
    if (interactable())
        setIsOn(!m_isOn);
}

void Toggle::remapReferences(const CloneMap& map)
{
    m_checkmark = map.map(m_checkmark);
    m_offMark = map.map(m_offMark);
    m_group = map.map(m_group);
    Selectable::remapReferences(map);
}

void Toggle::awake()
{
    showCheckmark();
    refreshLook();
}

void Toggle::onEnable()
{
    if (ToggleGroup* group = m_group.get()) {
        group->registerToggle(this);
        if (m_isOn)
            group->notifyToggleOn(this, true);
    }
}

void Toggle::onDisable()
{
    if (ToggleGroup* group = m_group.get())
        group->unregisterToggle(this);
    releasePress();
}

} // namespace engine
