#pragma once

#include "engine/component.h"
#include "engine/input.h"

namespace ui {

// Takes pointer presses and releases on its object and does nothing with them, so they do
// not reach the objects behind or above it.
class BtnHoldEvent : public engine::Cloneable<BtnHoldEvent>,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler {
public:
    void onPointerDown(const engine::PointerEvent&) override {}
    void onPointerUp(const engine::PointerEvent&) override {}
};

} // namespace ui
