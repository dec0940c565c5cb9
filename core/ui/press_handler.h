#pragma once

#include "core/ui/owned_callbacks.h"
#include "engine/component.h"
#include "engine/input.h"

namespace ui {

// Runs `OnPress` the moment a pointer goes down on its object (not on release, as a button).
class PressHandler : public engine::Cloneable<PressHandler>, public engine::PointerDownHandler {
public:
    OwnedCallbacks<>& OnPress() { return m_onPress; }
    void onPointerDown(const engine::PointerEvent&) override { m_onPress.invoke(); }

private:
    OwnedCallbacks<> m_onPress;
};

} // namespace ui
