#pragma once

#include "engine/event.h"
#include "engine/widgets/selectable.h"

#include <functional>

namespace engine {

class ToggleGroup;

// An on/off switch: a click flips it. Its checkmark node is shown only while it is on, its off
// mark (where it has one) only while it is off. In a group, turning one on turns the others off.
class Toggle : public Cloneable<Toggle, Selectable> {
public:
    bool isOn() const { return m_isOn; }
    void setIsOn(bool on, bool notify = true);
    void addOnValueChanged(std::function<void(bool)> callback) { m_onValueChanged.subscribe(std::move(callback)); }
    void clearOnValueChanged() { m_onValueChanged.clear(); }

    Node* checkmark() const { return m_checkmark.get(); }
    void setCheckmark(Node* node);
    Node* offMark() const { return m_offMark.get(); }
    void setOffMark(Node* node);
    ToggleGroup* group() const { return m_group.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(const PointerEvent& event) override;
    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class ToggleGroup;
    void setFromGroup(bool on, bool notify); // a group turning this one off
    void applyValue(bool on, bool notify);
    void showCheckmark();

    bool m_isOn = false;
    Weak<Node> m_checkmark;
    Weak<Node> m_offMark;
    Weak<ToggleGroup> m_group;
    Event<bool> m_onValueChanged;
};

} // namespace engine
