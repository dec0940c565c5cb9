/*
 * Fills in the table's facts, wraps them in a catalog row and hands that row to the one shared
 * GameCatalog, from which the game's scene can later be built.
 */
#include "games/cards/xidach/xidach_game.h"

#include "entry/game_catalog.h"
#include "entry/table_rules.h"
#include "games/cards/xidach/xidach_controller.h"
#include "games/cards/xidach/xidach_scene.h"

namespace games::cards::xidach {

void registerGame()
{
    namespace rules = entry::table_rules;
    entry::TableGameFacts table;
    table.scene = QStringLiteral("XiDach");
    table.marker = QString::fromLatin1(XiDachController::kMarker);
    table.buildScene = [](engine::Node& root) { buildXiDachScene(root); };
    // Must agree with XiDachWidgets::kSeats, by which the scene sizes its seat arrays.
    table.seats = 6;
    table.controllers = {QStringLiteral("XiDachController")};
    // A copy of the list above, so that one has to be filled first.
    table.leaveControllers = table.controllers;
    table.quickPhrases = {QStringLiteral("Còn non lắm"), QStringLiteral("Lại có tiền"),  QStringLiteral("Vãi xoài"),
                          QStringLiteral("Quắc mất rồi"), QStringLiteral("Bốc nhanh đê"), QStringLiteral("Đời quá đen"),
                          QStringLiteral("Xin chào"),     QStringLiteral("Đủ 21, hốt tiền rồi")};
    table.create = rules::samePairs(rules::plain(), 3);

    entry::GameRow row;
    row.zoneKey = QStringLiteral("xidach");
    row.gameKey = QStringLiteral("blackjack");
    row.title = QStringLiteral("XÌ DZÁCH");
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QStringLiteral("Xì dách"), QStringLiteral("XD")};
    // The facts are moved out here, so each of them has to be set before this line.
    row.table = std::move(table);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::cards::xidach
