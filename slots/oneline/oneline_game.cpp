/*
 * Enters the one-line slot in the shared catalog as a window game: its row carries a window part
 * and a jackpot part, with no entry scene and no content part.
 */
#include "slots/oneline/oneline_game.h"

#include "entry/game_catalog.h"

namespace slotgames::oneline {

void registerGame()
{
    entry::GameRow row;
    row.gameKey = QStringLiteral("heovang");
    row.title = QStringLiteral("Slot một dòng");

    entry::WindowFacts window;
    window.slot = 39;
    window.name = QStringLiteral("SlotOneLineWindow");
    window.title = row.title;
    window.place = QPointF(340, -40);
    window.opening = entry::WindowFacts::Opening::ToFront;
    row.window = std::move(window);

    row.potEvent = services::PotKey::OneLineSlot;

    entry::JackpotFacts jackpot;
    jackpot.position = 5;
    jackpot.title = QStringLiteral("Heo vàng");
    jackpot.picture = QStringLiteral("gameIcon6");
    // Three pots in four places: the second holds -1, and the numbering runs on around it as 18,
    // 19, 20.
    jackpot.potSlots = {18, -1, 19, 20};
    row.jackpot = std::move(jackpot);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace slotgames::oneline
