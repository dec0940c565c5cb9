#pragma once

#include "engine/component.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, a click on the one
// that is on leaves it on. Only active toggles count.
class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other); // the copy's toggles register themselves

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

protected:
    void start() override;

private:
    friend class Toggle;
    void registerToggle(Toggle* toggle);
    void unregisterToggle(Toggle* toggle);
    void notifyToggleOn(Toggle* toggle, bool notify);
    void prune();

    bool m_allowSwitchOff = false;
    std::vector<Weak<Toggle>> m_toggles;
};

} // namespace engine
