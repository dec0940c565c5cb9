#pragma once

#include "games/boards/xiangqi/xiangqi_board.h"

namespace games::boards::xiangqi {

// The legal moves of the piece on `square` by the rules library: no move that leaves its own
// king in check or lets the two kings face each other. None for an empty square.
std::vector<int> legalTargets(const Faces& faces, int square);

} // namespace games::boards::xiangqi
