#pragma once

#include "engine/event.h"
#include "engine/widgets/selectable.h"

#include <QString>
#include <functional>

namespace engine {

class Text;

// A pressable area: the pointer must hit a graphic on its node or below (usually an Image).
// While pressed the target graphic darkens; a non-interactable button looks greyed, takes no
// clicks and still keeps the pointer from what lies under it.
class Button : public Cloneable<Button, Selectable> {
public:
    void addOnClick(std::function<void()> callback) { m_onClick.subscribe(std::move(callback)); }
    void clearOnClick() { m_onClick.clear(); }
    int onClickCount() const { return m_onClick.count(); }
    // Runs the click callbacks as if the player had clicked (when interactable).
    void invoke();

    // Name of the sound a click plays ("button_click" unless set); empty for none.
    const QString& clickSound() const { return m_clickSound; }
    void setClickSound(const QString& name) { m_clickSound = name; }
    // Who plays click sounds: the sound service installs itself, so its switches apply.
    // Unset, clicks are silent.
    static void setClickSoundPlayer(std::function<void(const QString& clip)> play);

    // The first text on the button's node or below it, for its caption.
    Text* caption() const;
    void setCaption(const QString& text);

    void onPointerClick(const PointerEvent& event) override;

protected:
    void awake() override { refreshLook(); }
    void onDisable() override { releasePress(); }

private:
    Event<> m_onClick;
    QString m_clickSound = QStringLiteral("button_click");
};

} // namespace engine
