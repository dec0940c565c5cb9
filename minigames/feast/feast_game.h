#pragma once

namespace minigames::feast {

// Bầu cua's row of the catalog: its window pops open in the shell, with the list of the six
// faces in a scroll view that its controller brings back to the top.
void registerGame();

} // namespace minigames::feast
