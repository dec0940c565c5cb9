#include "minigames/eggbreak/eggbreak_game.h"

#include "entry/game_catalog.h"

namespace minigames::eggbreak {

void registerGame()
{
    entry::GameRow row;
    // No server code of its own is in use yet: the catalog knows it by this key.
    row.gameKey = QStringLiteral("eggbreak");
    row.title = QStringLiteral("Đập trứng");

    entry::WindowFacts window;
    window.slot = 25;
    window.name = QStringLiteral("EggBreakWindow");
    window.title = row.title;
    window.place = QPointF(-140, 40);
    window.opening = entry::WindowFacts::Opening::Activate;
    row.window = std::move(window);

    row.potEvent = services::PotKey::EggBreak;

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace minigames::eggbreak
