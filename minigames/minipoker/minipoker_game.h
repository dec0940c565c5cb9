#pragma once

namespace minigames::minipoker {

// Mini poker's row of the catalog: its window opens over the other windows; its pots are the
// last row of the lobby's jackpot list.
void registerGame();

} // namespace minigames::minipoker
