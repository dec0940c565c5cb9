/*
 * Describes the chest slot to the shared catalog as a game with a scene of its own: one row
 * carrying a jackpot part and a content part, handed over complete.
 */
#include "slots/chest/chest_game.h"

#include "entry/game_catalog.h"

namespace slotgames::chest {

void registerGame()
{
    entry::GameRow row;
    row.gameKey = QStringLiteral("sieuanhhung");
    row.title = QStringLiteral("Rương báu");
    row.entryScene = QStringLiteral("Chest");
    // The bird slot names the same pot event; the two rows are told apart by their pot slots, 0 to
    // 3 here and 4 to 7 there.
    row.potEvent = services::PotKey::Slot;

    entry::JackpotFacts jackpot;
    jackpot.position = 0;
    jackpot.title = QStringLiteral("Siêu Anh Hùng");
    jackpot.picture = QStringLiteral("gameIcon1");
    jackpot.potSlots = {0, 1, 2, 3};
    row.jackpot = std::move(jackpot);

    entry::ContentFacts content;
    content.key = QStringLiteral("chest");
    content.versionName = QStringLiteral("Chest");
    content.loadingText = QStringLiteral("CHEST");
    content.progressPicture = 15;
    content.versionKey = QStringLiteral("VersionChest");
    content.mark = QStringLiteral("RB");
    content.title = row.title;
    row.content = std::move(content);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace slotgames::chest
