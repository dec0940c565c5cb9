/*
 * Describes the game to the lobby: one catalog row holding the names, the scene builder and the
 * rules for creating a table. registerGame() fills the table facts first, moves them into the row,
 * then moves the row into the shared catalog. The callbacks capture nothing, so they can outlive
 * the call.
 */
#include "games/xocdia/xocdia_game.h"

#include "core/protocol/out_packet.h"
#include "entry/game_catalog.h"
#include "games/xocdia/xocdia_controller.h"
#include "games/xocdia/xocdia_scene.h"

namespace games::xocdia {

namespace {

// Xóc đĩa's server reads a count of 1 but has always been sent two empty pairs.
void writeRules(protocol::OutPacket& request)
{
    request.WriteByte(1);
    for (int pair = 0; pair < 2; ++pair) {
        request.WriteAsciiString(QString());
        request.WriteString(QString());
    }
}

} // namespace

void registerGame()
{
    entry::TableGameFacts table;
    table.scene = QStringLiteral("XocDia");
    table.marker = QString::fromLatin1(XocDiaControler::kMarker);
    table.buildScene = [](engine::Node& root) { buildXocDiaScene(root); };
    table.seats = 7;
    table.controllers = {QString::fromLatin1(XocDiaControler::kName)};
    // Copies the list as it stands, so it has to follow the assignment of the controllers.
    table.leaveControllers = table.controllers;
    table.quickPhrases = {QStringLiteral("Chẵn nè!"),        QStringLiteral("Xin lỗi đời quá đen"),
                          QStringLiteral("Mua nhanh nào"),   QStringLiteral("Hôm nay hên quá"),
                          QStringLiteral("Lẻ lẻ lẻ..."),     QStringLiteral("Đỏ quá đi :v"),
                          QStringLiteral("Yếu đừng ra gió"), QStringLiteral("Chia buồn với các chú")};
    table.create.writeDefault = [](protocol::OutPacket& request, std::int32_t) {
        writeRules(request);
        return false;
    };
    // The panel's choices are ignored, as the default's number is above: both ways of creating a
    // table write the same pairs.
    table.create.writePanel = [](protocol::OutPacket& request, const entry::CreateChoices&) { writeRules(request); };
    table.create.levelDivisor = 100;
    table.create.players = entry::CreateTableFacts::Players::Hidden;
    table.create.logsTableNumber = false;

    entry::GameRow row;
    row.zoneKey = QStringLiteral("xocdia");
    // Same text as XocDiaControler::kGameKey, written out a second time; the two have to change
    // together.
    row.gameKey = QStringLiteral("xocdia");
    row.title = QStringLiteral("XÓC ĐĨA");
    row.entryScene = QStringLiteral("TableList");
    row.tile = entry::LobbyTile{QStringLiteral("Xóc đĩa"), QStringLiteral("XĐ")};
    // The facts are moved away here, so anything set on `table` must be set before this line.
    row.table = std::move(table);
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace games::xocdia
