#include "minigames/taixiu/taixiu_game.h"

#include "entry/game_catalog.h"
#include "minigames/taixiu/taixiu_window.h"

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
    window.build = [](engine::Node& layer, const entry::WindowFacts& facts) {
        return buildTaiXiuWindow(layer, facts.name, facts.title, facts.place);
    };
    row.window = std::move(window);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace minigames::taixiu
