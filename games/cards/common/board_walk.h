#pragma once

// One walk over a board's slots, each line handed to the step of the place it is for: the
// middle of the table (slot -1), the player's own seat, or another seat. A slot that names no
// seat of the table, or the middle on a table that lays nothing there, is logged under `table`
// and skipped, so no step sees a seat outside the table.
//
//   walkBoard(board, map(), "phom", {.own = [&](int seat, const BoardLines::Line& line) { ... }});
#include "games/cards/common/board_lines.h"

#include <functional>

namespace games::table {
class SeatMap;
}

namespace games::cards {

struct BoardSteps {
    using Line = BoardLines::Line;
    // None: the table lays nothing in the middle.
    std::function<void(const Line& line)> middle;
    std::function<void(int seat, const Line& line)> own;
    std::function<void(int seat, const Line& line)> other;
};

inline constexpr int kMiddleSlot = -1;

void walkBoard(const BoardLines& board, const table::SeatMap& seats, const char* table, const BoardSteps& steps);

} // namespace games::cards
