#include "minigames/updown/updown_game.h"

#include "entry/game_catalog.h"

namespace minigames::updown {

void registerGame()
{
    entry::GameRow row;
    // No server code of its own is in use yet: the catalog knows it by this key.
    row.gameKey = QStringLiteral("caothap");
    row.title = QStringLiteral("Cao thấp");

    entry::WindowFacts window;
    window.slot = 22;
    window.name = QStringLiteral("UpDownWindow");
    window.title = row.title;
    window.place = QPointF(-220, 80);
    window.opening = entry::WindowFacts::Opening::ToFront;
    row.window = std::move(window);

    row.potEvent = services::PotKey::CaoThap;

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace minigames::updown
