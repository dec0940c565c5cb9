#include "games/boards/chess/chess_game.h"

#include "entry/game_catalog.h"

namespace games::boards::chess {

void registerGame()
{
    entry::GameRow row;
    row.zoneKey = QStringLiteral("covua");
    row.gameKey = QStringLiteral("chess");
    row.title = QStringLiteral("Cờ Vua");
    row.entryScene = QStringLiteral("WaitChessScene");
    row.entryWait = {0.5, true};
    row.tile = entry::LobbyTile{QStringLiteral("Cờ vua"), QStringLiteral("CV")};
    entry::BoardGameFacts board;
    // A stand-in table until its board is built; the create panel offers no handicap.
    board.tableScene = QStringLiteral("TableChessVuaScene");
    row.board = std::move(board);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::boards::chess
