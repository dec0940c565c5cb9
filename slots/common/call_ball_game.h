#pragma once

#include "engine/event.h"

#include <cstdint>

namespace slotgames {

// The fish slot's scene-bound call to its ball game: two numbers and a flag.
class CallBallGame : public engine::Event<std::int32_t, std::int32_t, bool> {
};

} // namespace slotgames
