#pragma once

// What a game makes of a match record for its review: the position after each number of moves
// and the move that leads from one to the next, as its board plays them. Each chess game reads
// its own squares and pieces; the stepping is shared.
#include "games/boards/common/chess_frames.h"
#include "games/boards/common/review_record.h"

#include <functional>
#include <vector>

namespace games::boards {

struct ReviewPlan {
    // positions[k]: the board after k moves; steps[k] leads from positions[k] to positions[k + 1].
    std::vector<ChessBoardBlock> positions;
    std::vector<ChessMove> steps;
    int moves() const { return int(steps.size()); }
};

// `gameKey` is the reviewed match's game.
using ReviewPlanner = std::function<ReviewPlan(const ReviewRecord& record, const QString& gameKey)>;

// A game's part of the review: its board's square count, for reading the record's moves, and
// its planner.
struct ReviewRules {
    int squares = 0;
    ReviewPlanner plan;
};

} // namespace games::boards
