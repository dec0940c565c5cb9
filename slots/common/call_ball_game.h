#pragma once

#include "slots/common/namespace_guard.h"

#include "engine/event.h"

#include <cstdint>

namespace slots {

// The fish slot's scene-bound call to its ball game: two numbers and a flag.
class CallBallGame : public engine::Event<std::int32_t, std::int32_t, bool> {
};

} // namespace slots
