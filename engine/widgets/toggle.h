#pragma once

#include "engine/component.h"
#include "engine/input.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/selectable_look.h"

#include <functional>
#include <optional>

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it. Its checkmark node is shown only while it is on. In a
// group, turning one on turns the others off.
class Toggle : public Cloneable<Toggle>, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    void setIsOn(bool on, bool notify = true);
    void addOnValueChanged(std::function<void(bool)> callback) { m_onValueChanged.add(std::move(callback)); }
    void clearOnValueChanged() { m_onValueChanged.clear(); }

    Node* checkmark() const { return m_checkmark.get(); }
    void setCheckmark(Node* node);
    ToggleGroup* group() const { return m_group.get(); }
    void setGroup(ToggleGroup* group);

    bool interactable() const { return m_interactable; }
    void setInteractable(bool on);
    Graphic* targetGraphic() const { return m_look.target(); }
    void setTargetGraphic(Graphic* graphic);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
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
    void refreshLook();
    void showCheckmark();

    bool m_isOn = false;
    bool m_interactable = true;
    Weak<Node> m_checkmark;
    Weak<ToggleGroup> m_group;
    Listeners<bool> m_onValueChanged;
    SelectableLook m_look;
    std::optional<int> m_pressedBy;
};

} // namespace engine
