#pragma once

namespace minigames::eggbreak {

// Egg breaking's row of the catalog: its window opens where it lies among the others.
void registerGame();

} // namespace minigames::eggbreak
