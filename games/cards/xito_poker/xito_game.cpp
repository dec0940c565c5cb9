#include "games/cards/xito_poker/xito_game.h"

#include "entry/game_catalog.h"
#include "entry/table_rules.h"
#include "games/cards/xito_poker/xito_poker_scene.h"
#include "games/cards/xito_poker/xito_poker_twins.h"

namespace games::cards::xito {

void registerGame()
{
    namespace rules = entry::table_rules;
    entry::TableGameFacts table;
    table.scene = QStringLiteral("XiTo");
    // The marker its controller leaves for the table list.
    table.marker = QString::fromLatin1(xito_poker::factsOf(xito_poker::Twin::XiTo).scene);
    table.buildScene = [](engine::Node& root) { xito_poker::buildXiToScene(root); };
    table.seats = 5;
    table.controllers = {QStringLiteral("XiToController")};
    table.leaveControllers = table.controllers;
    table.quickPhrases = {QStringLiteral("Úp nhanh còn kịp"), QStringLiteral("Tất tay đê"), QStringLiteral("Tố to vào"),
                          QStringLiteral("Sợ rồi à"),         QStringLiteral("Mình xin"),   QStringLiteral("Ngon thì zô"),
                          QStringLiteral("Xin chào"),         QStringLiteral("Đen đừng hỏi")};
    // Its tables carry the maximum bet, the quick create's as well as the panel's.
    table.create = rules::maxBetTables(1);

    entry::GameRow row;
    row.zoneKey = QStringLiteral("xito");
    row.gameKey = QStringLiteral("xito");
    row.title = QStringLiteral("XÌ TỐ");
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QStringLiteral("Xì tố"), QStringLiteral("XT")};
    row.table = std::move(table);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::cards::xito
