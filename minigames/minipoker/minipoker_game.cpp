/*
 * Fills in Mini poker's catalog row with its window, its pot's key and its jackpot entry, then
 * hands it over.
 */
#include "minigames/minipoker/minipoker_game.h"

#include "entry/game_catalog.h"

namespace minigames::minipoker {

void registerGame()
{
    entry::GameRow row;
    row.gameKey = QStringLiteral("minipoker");
    row.title = QStringLiteral("Mini poker");

    entry::WindowFacts window;
    window.slot = 33;
    window.name = QStringLiteral("MiniPokerWindow");
    // Copied from the row so that the two titles agree; the jackpot entry below spells its own.
    window.title = row.title;
    window.place = QPointF(20, -40);
    window.opening = entry::WindowFacts::Opening::ToFront;
    row.window = std::move(window);

    row.potEvent = services::PotKey::MiniPoker;

    entry::JackpotFacts jackpot;
    jackpot.position = 6;
    jackpot.title = QStringLiteral("Minipoker");
    jackpot.picture = QStringLiteral("gameIcon7");
    jackpot.potSlots = {21, -1, 22, 23};
    row.jackpot = std::move(jackpot);

    // The row is moved away here, so it has to be complete by now.
    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace minigames::minipoker
