#include "minigames/taixiu/taixiu_game.h"

#include "entry/game_catalog.h"

namespace minigames::taixiu {

void registerGame()
{
    entry::GameRow row;
    // No server code of its own is in use yet: the catalog knows it by this key.
    row.gameKey = QStringLiteral("taixiu");
    row.title = QStringLiteral("Tài xỉu");

    entry::WindowFacts window;
    window.slot = 27;
    window.name = QStringLiteral("TaiXiuWindow");
    window.title = row.title;
    window.place = QPointF(-60, 0);
    window.opening = entry::WindowFacts::Opening::Pop;
    window.popScale = 0.8;
    row.window = std::move(window);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace minigames::taixiu
