#pragma once

namespace minigames::taixiu {

// Tài xỉu's row of the catalog: its window pops open, to four fifths of its size, over the others.
void registerGame();

} // namespace minigames::taixiu
