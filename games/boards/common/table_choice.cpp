/*
 * Copies a chosen table into the shared app state for the table scene to read.
 */
#include "games/boards/common/table_choice.h"

#include "core/services/app_state.h"

namespace games::boards {

void recordChoice(const TableChoice& choice, int mode)
{
    services::AppState& state = services::AppState::instance();
    state.chessPlacePath = choice.placePath;
    state.chessRoomPassword = choice.password;
    state.currentZoneId = choice.room;
    state.currentTableId = QString::number(choice.tableId);
    state.currentTableBet = choice.bet;
    // An absent clock leaves the earlier value in the app state; a clock of 0 counts as present
    // and is written.
    if (choice.matchMinutes)
        state.chessGameMinutes = *choice.matchMinutes;
    if (choice.turnSeconds)
        state.chessMoveSeconds = *choice.turnSeconds;
    state.requestedClientMode = mode;
    state.chessMode = QStringLiteral("play");
}

} // namespace games::boards
