/*
 * Builds the catalog row of the three-by-three slot, which opens as a window instead of entering a
 * scene, and moves it into the shared catalog.
 */
#include "slots/slot3x3/slot3x3_game.h"

#include "entry/game_catalog.h"

namespace slotgames::slot3x3 {

void registerGame()
{
    entry::GameRow row;
    row.gameKey = QStringLiteral("antman");
    row.title = QStringLiteral("Slot 3x3");

    entry::WindowFacts window;
    window.slot = 38;
    window.name = QStringLiteral("MiniGame3X3Window");
    window.title = row.title;
    window.place = QPointF(260, 0);
    window.opening = entry::WindowFacts::Opening::ToFront;
    row.window = std::move(window);

    row.potEvent = services::PotKey::Slot3x3;

    entry::JackpotFacts jackpot;
    jackpot.position = 4;
    jackpot.title = QStringLiteral("ANT MAN");
    jackpot.picture = QStringLiteral("gameIcon5");
    // Pots 15, 16 and 17, with -1 in the second place; the one-line slot's row goes on from 18, so
    // no number is used twice.
    jackpot.potSlots = {15, -1, 16, 17};
    row.jackpot = std::move(jackpot);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace slotgames::slot3x3
