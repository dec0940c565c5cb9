/*
 * Enters the fish slot in the shared catalog as a scene game with a jackpot part and a content
 * part, and leaves the row's pot event at its default.
 */
#include "slots/fish/fish_game.h"

#include "entry/game_catalog.h"

namespace slotgames::fish {

void registerGame()
{
    entry::GameRow row;
    row.gameKey = QStringLiteral("season");
    row.title = QStringLiteral("Bắn cá");
    row.entryScene = QStringLiteral("Fish");
    // No pot event: the fish slot listens to the slot notice only.

    entry::JackpotFacts jackpot;
    jackpot.position = 2;
    jackpot.title = QStringLiteral("Season");
    jackpot.picture = QStringLiteral("gameIcon3");
    // Continues the numbering of the chest and bird slots, four to a row: position 2 starts at 2 x
    // 4 = 8 and ends at 11.
    jackpot.potSlots = {8, 9, 10, 11};
    row.jackpot = std::move(jackpot);

    entry::ContentFacts content;
    content.key = QStringLiteral("fish");
    content.versionName = QStringLiteral("Fish");
    content.loadingText = QStringLiteral("FISH");
    content.progressPicture = 17;
    content.versionKey = QStringLiteral("VersionFish");
    content.mark = QStringLiteral("BC");
    // Reads the row's title, so that has to be set before this part is built.
    content.title = row.title;
    row.content = std::move(content);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace slotgames::fish
