#pragma once

namespace slotgames::oneline {

// The one-line slot's row of the catalog: a slot game in a window of the shell, over the other
// windows.
void registerGame();

} // namespace slotgames::oneline
