#pragma once

#include "engine/component.h"
#include "engine/input.h"

#include <QString>

namespace services {

enum class SoundButtonKind {
    Normal = 0,          // the click sound
    PlayAndAutoPlay = 1, // the spin sound, for spin buttons
};

// Put on a button: chooses the sound its press plays (the spin sound for spin buttons). On a
// node without a button, a tap plays the sound through the sound service itself.
class SoundButton : public engine::Cloneable<SoundButton>, public engine::PointerClickHandler {
public:
    SoundButton() = default;
    explicit SoundButton(SoundButtonKind kind) : kindButton(kind) {}

    // The clip a tap plays.
    QString clipName() const;
    void onPointerClick(const engine::PointerEvent& event) override;

    SoundButtonKind kindButton = SoundButtonKind::Normal;

protected:
    void awake() override;
};

} // namespace services
