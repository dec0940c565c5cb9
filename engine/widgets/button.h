#pragma once

#include "engine/component.h"
#include "engine/input.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/selectable_look.h"

#include <QString>
#include <functional>
#include <optional>

namespace engine {

class Graphic;
class Text;

// A pressable area: the pointer must hit a graphic on its node or below (usually an Image).
// While pressed the target graphic darkens; a non-interactable button looks greyed, takes no
// clicks and still keeps the pointer from what lies under it.
class Button : public Cloneable<Button>, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    void addOnClick(std::function<void()> callback) { m_onClick.add(std::move(callback)); }
    void clearOnClick() { m_onClick.clear(); }
    int onClickCount() const { return m_onClick.count(); }
    // Runs the click callbacks as if the player had clicked (when interactable).
    void invoke();

    bool interactable() const { return m_interactable; }
    void setInteractable(bool on);
    bool isPressed() const { return m_pressedBy.has_value(); }

    Graphic* targetGraphic() const { return m_look.target(); }
    void setTargetGraphic(Graphic* graphic);
    SelectableLook& look() { return m_look; }

    // Name of the sound the sound layer plays on a click; empty for none.
    const QString& clickSound() const { return m_clickSound; }
    void setClickSound(const QString& name) { m_clickSound = name; }

    // The first text on the button's node or below it, for its caption.
    Text* caption() const;
    void setCaption(const QString& text);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void remapReferences(const CloneMap& map) override { m_look.remap(map); }

protected:
    void awake() override { refreshLook(); }
    void onDisable() override;

private:
    void refreshLook();

    Listeners<> m_onClick;
    bool m_interactable = true;
    std::optional<int> m_pressedBy;
    SelectableLook m_look;
    QString m_clickSound;
};

} // namespace engine
