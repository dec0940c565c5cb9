#pragma once

#include "slots/common/namespace_guard.h"

namespace slots::slot3x3 {

// The three-by-three slot's row of the catalog: a slot game in a window of the shell, over the
// other windows.
void registerGame();

} // namespace slots::slot3x3
