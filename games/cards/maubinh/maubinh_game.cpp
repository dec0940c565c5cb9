/*
 * Fills in one catalog row with the table's scene, seats, controller, phrases and lobby texts, and
 * hands it to the shared game catalog.
 */
#include "games/cards/maubinh/maubinh_game.h"

#include "entry/game_catalog.h"
#include "entry/table_rules.h"
#include "games/cards/maubinh/maubinh_scene.h"

namespace games::cards::maubinh {

void registerGame()
{
    namespace rules = entry::table_rules;
    entry::TableGameFacts table;
    table.scene = QStringLiteral("MauBinh");
    table.buildScene = [](engine::Node& root) { buildMaubinhScene(root); };
    table.seats = 4;
    // This text repeats MauBinhController::kName, and the scene text above repeats kScene; a
    // rename has to change both places.
    table.controllers = {QStringLiteral("MauBinhController")};
    // Copies the list, so it has to come after the controllers are set.
    table.leaveControllers = table.controllers;
    table.quickPhrases = {QStringLiteral("Vãi xoài"),     QStringLiteral("Cứ từ từ"),         QStringLiteral("Ôi thôi chết rồi"),
                          QStringLiteral("Mậu binh rồi"), QStringLiteral("Nhanh còn đọ bài"), QStringLiteral("Sập 3 chi"),
                          QStringLiteral("Xin chào"),     QStringLiteral("Đời quá đen")};
    table.create = rules::samePairs(rules::seats(4), 9);

    entry::GameRow row;
    row.zoneKey = QStringLiteral("maubinh");
    row.gameKey = QStringLiteral("maubinh");
    row.title = QStringLiteral("MẬU BINH");
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QStringLiteral("Mậu binh"), QStringLiteral("MB")};
    // The table is moved from here on, so each of its fields must be set before this.
    row.table = std::move(table);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::cards::maubinh
