#pragma once

#include "core/ui/owned_callbacks.h"

#include <cstdint>

namespace ui {

// The fish slot's scene-bound call to its ball game: two numbers and a flag.
class CallBallGame : public OwnedCallbacks<std::int32_t, std::int32_t, bool> {
};

} // namespace ui
