#include "games/boards/xiangqi/xiangqi_game.h"

#include "entry/game_catalog.h"
#include "games/boards/xiangqi/xiangqi_scene.h"

namespace games::boards::xiangqi {

namespace {

void addRow(const char* zoneKey, const char* gameKey, const QString& title, const QString& tileTitle,
            const QString& mark, bool offersHandicap)
{
    entry::GameRow row;
    row.zoneKey = QString::fromLatin1(zoneKey);
    row.gameKey = QString::fromLatin1(gameKey);
    row.title = title;
    row.entryScene = QStringLiteral("WaitChessScene");
    row.entryWait = {0.5, true};
    row.tile = entry::LobbyTile{tileTitle, mark};
    entry::BoardGameFacts board;
    // Both play on the xiangqi table.
    board.tableScene = QStringLiteral("TableChessTuongScene");
    board.buildTableScene = [](engine::Node& root) { buildXiangqiTable(root); };
    board.offersHandicap = offersHandicap;
    row.board = std::move(board);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace

void registerGame()
{
    addRow("cotuong", "xiangqi", QStringLiteral("Cờ Tướng"), QStringLiteral("Cờ tướng"), QStringLiteral("CT"), true);
    // Cờ úp: the same board with the pieces face down, and no handicap to offer.
    addRow("coup", "mystery_xiangqi", QStringLiteral("Cờ Úp"), QStringLiteral("Cờ úp"), QStringLiteral("CU"), false);
}

} // namespace games::boards::xiangqi
