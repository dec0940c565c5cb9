/*
 * Describes the game to the shared catalog: how its scene is built, how many seats it has, which
 * controllers serve it and what a create-table request carries. The facts are filled in first,
 * moved into the row, and the row is then moved into the catalog. The callbacks are only stored
 * here and capture nothing, so they stay valid after this function returns.
 */
#include "games/cards/tlmn/tlmn_game.h"

#include "entry/game_catalog.h"
#include "entry/table_rules.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/tlmn_choice.h"
#include "games/cards/tlmn/tlmn_scene.h"

namespace games::cards::tlmn {

void registerGame()
{
    namespace rules = entry::table_rules;
    entry::TableGameFacts table;
    table.scene = QStringLiteral("TLMN");
    // The one scene carries either controller, as the client's setting says.
    table.buildScene = [](engine::Node& root) {
        // Asked at each scene build, not once at registration.
        if (chosenController() == TlmnController::Board)
            buildBoardScene(root);
        else
            buildTlmnScene(root);
    };
    table.seats = 4;
    table.controllers = {QStringLiteral("BoardManager"), QStringLiteral("TLMNControler")};
    // Copies the list set just above, so the order of these two lines matters.
    table.leaveControllers = table.controllers;
    table.quickPhrases = {QStringLiteral("Xin chào"),   QStringLiteral("Đánh nhanh đê"), QStringLiteral("Cứ từ từ"),
                          QStringLiteral("Vãi xoài"),   QStringLiteral("Có hàng nè"),    QStringLiteral("Tha cho em"),
                          QStringLiteral("Chạy đâu"),   QStringLiteral("Tưởng thế nào")};
    table.create.writeDefault = [](protocol::OutPacket& request, std::int32_t) {
        // The integer argument is ignored: the default request names four seats whatever its
        // value.
        rules::writePairs(request, rules::seats(4));
        return false;
    };
    // The panel's players toggle: a table of four, or of two.
    table.create.writePanel = [](protocol::OutPacket& request, const entry::CreateChoices& choices) {
        rules::writePairs(request, rules::seats(choices.fourPlayers ? 4 : 2));
    };
    table.create.levelDivisor = 8;
    table.create.players = entry::CreateTableFacts::Players::Shown;

    entry::GameRow row;
    row.zoneKey = QStringLiteral("tlmn");
    row.gameKey = QStringLiteral("1");
    row.title = QStringLiteral("TIẾN LÊN MIỀN NAM");
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QStringLiteral("Tiến lên"), QStringLiteral("TL")};
    // The facts are moved from here, so any further change to them has to come before this line.
    row.table = std::move(table);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::cards::tlmn
