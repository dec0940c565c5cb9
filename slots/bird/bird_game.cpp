/*
 * Fills in the bird slot's catalog row, with its jackpot and content parts built as locals first,
 * and moves the finished row into the shared catalog.
 */
#include "slots/bird/bird_game.h"

#include "entry/game_catalog.h"

namespace slotgames::bird {

void registerGame()
{
    entry::GameRow row;
    row.gameKey = QStringLiteral("mask");
    row.title = QStringLiteral("Săn chim");
    row.entryScene = QStringLiteral("Bird");
    row.potEvent = services::PotKey::Slot;

    entry::JackpotFacts jackpot;
    jackpot.position = 1;
    jackpot.title = QStringLiteral("MASK");
    jackpot.picture = QStringLiteral("gameIcon2");
    // Four pots to a row, counted on from the chest slot's 0 to 3: position 1 starts at 1 x 4 = 4.
    jackpot.potSlots = {4, 5, 6, 7};
    row.jackpot = std::move(jackpot);

    entry::ContentFacts content;
    content.key = QStringLiteral("bird");
    content.versionName = QStringLiteral("Bird");
    content.loadingText = QStringLiteral("BIRD");
    content.progressPicture = 19;
    content.versionKey = QStringLiteral("VersionBird");
    content.mark = QStringLiteral("SC");
    // Copied, not moved, because the row still needs its own title.
    content.title = row.title;
    row.content = std::move(content);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace slotgames::bird
