/*
 * Fills one catalog row with the scene, seat count, controllers and phrases of the table, and
 * hands it to the shared catalog. The scene itself is built later, when the stored callback runs.
 */
#include "games/cards/phom/phom_game.h"

#include "entry/game_catalog.h"
#include "entry/table_rules.h"
#include "games/cards/phom/phom_scene.h"

namespace games::cards::phom {

void registerGame()
{
    namespace rules = entry::table_rules;
    entry::TableGameFacts table;
    table.scene = QStringLiteral("Phom");
    // The callback drops the controller pointer that buildPhomScene returns.
    table.buildScene = [](engine::Node& root) { buildPhomScene(root); };
    table.seats = 4;
    table.controllers = {QStringLiteral("PhomController")};
    // Copied from the line above, so the controllers must be set first.
    table.leaveControllers = table.controllers;
    table.quickPhrases = {QStringLiteral("Ù này"),    QStringLiteral("Xin cây chốt"), QStringLiteral("Ăn đê..."),
                          QStringLiteral("Cứ từ từ"), QStringLiteral("Mình xin"),     QStringLiteral("Cho thì ăn"),
                          QStringLiteral("Xin chào"), QStringLiteral("Đánh nhanh đê")};
    table.create = rules::samePairs(rules::seats(4), 3);

    entry::GameRow row;
    row.zoneKey = QStringLiteral("phom");
    row.gameKey = QStringLiteral("0");
    row.title = QStringLiteral("PHỎM");
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QStringLiteral("Phỏm"), QStringLiteral("P")};
    // The table facts are moved away here; any further field has to be set before this point.
    row.table = std::move(table);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::cards::phom
