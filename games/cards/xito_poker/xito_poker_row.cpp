/*
 * Turns one twin's facts into the row the game catalog uses for its table: the table part is
 * filled first and then moved into the row, so what differs between the two games comes from
 * TwinFacts, apart from the scene builder chosen by twin.
 */
#include "games/cards/xito_poker/xito_poker_row.h"

#include "entry/table_rules.h"
#include "games/cards/xito_poker/xito_poker_scene.h"

namespace games::cards::xito_poker {

entry::GameRow gameRow(Twin twin)
{
    const TwinFacts& facts = factsOf(twin);
    entry::TableGameFacts table;
    table.scene = QString::fromLatin1(facts.scene);
    // The marker its controller leaves for the table list.
    table.marker = table.scene;
    // Both lambdas drop the controller pointer that the builders return, so either one fits the
    // same callback.
    table.buildScene = twin == Twin::XiTo ? [](engine::Node& root) { buildXiToScene(root); }
                                          : [](engine::Node& root) { buildPokerScene(root); };
    table.seats = facts.seats;
    table.controllers = {QString::fromLatin1(facts.controller)};
    if (facts.leavesWhenBroke)
        table.leaveControllers = table.controllers;
    for (const char* phrase : facts.quickPhrases)
        table.quickPhrases << QString::fromUtf8(phrase);
    // Its tables carry the maximum bet, the quick create's as well as the panel's.
    table.create = entry::table_rules::maxBetTables(1);

    entry::GameRow row;
    row.zoneKey = QString::fromLatin1(facts.gameKey);
    // One key serves as both zone and game.
    row.gameKey = row.zoneKey;
    row.title = QString::fromUtf8(facts.title);
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QString::fromUtf8(facts.tileTitle), QString::fromLatin1(facts.tileMark)};
    row.table = std::move(table);
    return row;
}

} // namespace games::cards::xito_poker
