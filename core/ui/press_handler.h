#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"

namespace ui {

// Runs `OnPress` the moment a pointer goes down on its object (not on release, as a button).
class PressHandler : public engine::Cloneable<PressHandler>, public engine::PointerDownHandler {
public:
    engine::Event<>& OnPress() { return m_onPress; }
    void onPointerDown(const engine::PointerEvent&) override { m_onPress.raise(); }

private:
    engine::Event<> m_onPress;
};

} // namespace ui
