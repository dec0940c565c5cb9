#pragma once

namespace minigames::luckywheel {

// The lucky wheel's row of the catalog: its window opens where it lies among the others.
void registerGame();

} // namespace minigames::luckywheel
