/*
 * Puts the zombie slot in the shared catalog as a window game with its own pot event and a place
 * in the jackpot list.
 */
#include "slots/zombie/zombie_game.h"

#include "entry/game_catalog.h"

namespace slotgames::zombie {

void registerGame()
{
    entry::GameRow row;
    row.gameKey = QStringLiteral("3consau");
    row.title = QStringLiteral("Slot zombie");

    entry::WindowFacts window;
    window.slot = 36;
    window.name = QStringLiteral("ZombieSlotWindow");
    window.title = row.title;
    window.place = QPointF(100, -80);
    window.opening = entry::WindowFacts::Opening::ToFront;
    row.window = std::move(window);

    row.potEvent = services::PotKey::ZombieSlot;

    entry::JackpotFacts jackpot;
    jackpot.position = 3;
    jackpot.title = QStringLiteral("Ba con sâu");
    jackpot.picture = QStringLiteral("gameIcon4");
    // The first row with three pots instead of four: the second place holds -1, and 12 follows the
    // fish slot's last number, 11.
    jackpot.potSlots = {12, -1, 13, 14};
    row.jackpot = std::move(jackpot);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace slotgames::zombie
