#pragma once

namespace minigames::updown {

// Cao thấp's row of the catalog: its window opens over the other windows.
void registerGame();

} // namespace minigames::updown
