#include "games/cards/xito_poker/poker_game.h"

#include "entry/game_catalog.h"
#include "entry/table_rules.h"
#include "games/cards/xito_poker/xito_poker_scene.h"
#include "games/cards/xito_poker/xito_poker_twins.h"

namespace games::cards::poker {

void registerGame()
{
    namespace rules = entry::table_rules;
    entry::TableGameFacts table;
    table.scene = QStringLiteral("Poker");
    // The marker its controller leaves for the table list.
    table.marker = QString::fromLatin1(xito_poker::factsOf(xito_poker::Twin::Poker).scene);
    table.buildScene = [](engine::Node& root) { xito_poker::buildPokerScene(root); };
    table.seats = 9;
    table.controllers = {QStringLiteral("PokerController")};
    // Its controller keeps no leave flag: a player out of chips stays at the table.
    table.quickPhrases = {QStringLiteral("Úp nhanh còn kịp"), QStringLiteral("Tất tay đê"), QStringLiteral("Tố to vào"),
                          QStringLiteral("Sợ rồi à"),         QStringLiteral("Mình xin"),   QStringLiteral("Ngon thì zdô"),
                          QStringLiteral("Xin chào"),         QStringLiteral("Đen đừng hỏi")};
    // Its tables carry the maximum bet, the quick create's as well as the panel's.
    table.create = rules::maxBetTables(1);

    entry::GameRow row;
    row.zoneKey = QStringLiteral("poker");
    row.gameKey = QStringLiteral("poker");
    row.title = QStringLiteral("POKER");
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QStringLiteral("Poker"), QStringLiteral("PK")};
    row.table = std::move(table);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::cards::poker
