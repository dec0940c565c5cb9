#pragma once

#include "engine/component.h"
#include "engine/input.h"
#include "engine/widgets/selectable_look.h"

#include <optional>

namespace engine {

class CloneMap;
class Graphic;

// What buttons and toggles share: interactable or not, pressed by one pointer at a time, and
// the look of those states on a target graphic.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on);
    bool isPressed() const { return m_pressedBy.has_value(); }

    Graphic* targetGraphic() const { return m_look.target(); }
    void setTargetGraphic(Graphic* graphic);
    SelectableLook& look() { return m_look; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void remapReferences(const CloneMap& map) override { m_look.remap(map); }

protected:
    void refreshLook();
    // A widget hidden mid-press must not come back darkened.
    void releasePress();

private:
    bool m_interactable = true;
    std::optional<int> m_pressedBy;
    SelectableLook m_look;
};

} // namespace engine
