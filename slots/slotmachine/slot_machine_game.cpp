#include "slots/slotmachine/slot_machine_game.h"

#include "entry/game_catalog.h"

namespace slotgames::slotmachine {

void registerGame()
{
    entry::GameRow row;
    row.zoneKey = QStringLiteral("slotmachine");
    row.gameKey = QStringLiteral("Slot");
    row.title = QStringLiteral("Slot Machine");
    row.entryScene = QStringLiteral("SlotMachineScene");
    row.entryWait = {0.05, true};
    // Its tile is hidden while the store reviews the build.
    row.tile = entry::LobbyTile{QStringLiteral("Slot"), QStringLiteral("S"), true};
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace slotgames::slotmachine
