/*
 * Sorts a board's lines by slot and hands them in order to one of three optional callbacks,
 * turning slot ids into seats on the way.
 */
#include "games/cards/common/board_walk.h"

#include "games/table/games_log.h"
#include "games/table/seat_map.h"

namespace games::cards {

void walkBoard(const BoardLines& board, const table::SeatMap& seats, const char* table, const BoardSteps& steps)
{
    for (const BoardLines::Slot& block : board.blocks) {
        // Without a middle step the slot goes on to the seat lookup like the others.
        if (block.slotId == kMiddleSlot && steps.middle) {
            for (const BoardLines::Line& line : block.lines)
                steps.middle(line);
            continue;
        }
        const auto seat = seats.seatOf(block.slotId);
        if (!seat || *seat < 0 || *seat >= seats.seats()) {
            qCWarning(games::lcGames).nospace() << table << ": board of slot " << block.slotId << " skipped";
            continue;
        }
        const bool own = seats.isOwnSeat(*seat);
        const auto& step = own ? steps.own : steps.other;
        // A missing step drops the block without a log line.
        if (!step)
            continue;
        for (const BoardLines::Line& line : block.lines)
            step(*seat, line);
    }
}

} // namespace games::cards
