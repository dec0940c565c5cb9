#include "minigames/luckywheel/luckywheel_game.h"

#include "entry/game_catalog.h"

namespace minigames::luckywheel {

void registerGame()
{
    entry::GameRow row;
    // No server code of its own is in use yet: the catalog knows it by this key.
    row.gameKey = QStringLiteral("luckywheel");
    row.title = QStringLiteral("Vòng quay may mắn");

    entry::WindowFacts window;
    window.slot = 20;
    window.name = QStringLiteral("LuckyWheelWindow");
    window.title = row.title;
    window.place = QPointF(-300, 120);
    window.opening = entry::WindowFacts::Opening::Activate;
    row.window = std::move(window);

    row.potEvent = services::PotKey::LuckyWheel;

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace minigames::luckywheel
