/*
 * Fills one catalog row with the table's scene, controllers, phrases and create request, then adds
 * it to the shared game catalog. The table facts are completed first, because the row takes them
 * over by move near the end.
 */
#include "games/cards/chan/chan_game.h"

#include "entry/game_catalog.h"
#include "entry/table_rules.h"
#include "games/cards/chan/chan_controller.h"
#include "games/cards/chan/chan_scene.h"

namespace games::cards::chan {

void registerGame()
{
    namespace rules = entry::table_rules;
    entry::TableGameFacts table;
    table.scene = QStringLiteral("Chan");
    table.marker = QString::fromLatin1(ChanController::kMarker);
    // The returned controller pointer is dropped here; the controller itself sits on the scene's
    // screen node.
    table.buildScene = [](engine::Node& root) { buildChanScene(root); };
    table.seats = 4;
    table.controllers = {QStringLiteral("ChanController")};
    // Copied from the list set just above, so it has to stay below it.
    table.leaveControllers = table.controllers;
    table.quickPhrases = {QStringLiteral("Bình tĩnh"), QStringLiteral("Ôi thôi chết rồi"), QStringLiteral("Chờ ù, hehe"),
                          QStringLiteral("Ăn đê"),     QStringLiteral("Xin chào"),         QStringLiteral("Nhất đi nhì ù"),
                          QStringLiteral("Mình xin"),  QStringLiteral("Đánh nhanh đê")};
    // The plain pairs go first, then the two added for this game; the number argument is not used.
    table.create.writeDefault = [](protocol::OutPacket& request, std::int32_t) {
        rules::Pairs pairs = rules::plain();
        pairs.emplace_back(QStringLiteral("pigType"), QStringLiteral("1"));
        pairs.emplace_back(QStringLiteral("restriction"), QStringLiteral("0"));
        rules::writePairs(request, pairs);
        return false;
    };
    // The panel's request is the level byte alone; the panel keeps its players toggle as it
    // was and proposes the lowest level.

    entry::GameRow row;
    row.zoneKey = QStringLiteral("chan");
    row.gameKey = QStringLiteral("chan");
    row.title = QStringLiteral("CHẮN");
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QStringLiteral("Chắn"), QStringLiteral("C")};
    row.table = std::move(table);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::cards::chan
