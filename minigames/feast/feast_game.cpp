/*
 * Adds Bầu cua's row to the game catalog and supplies the function that builds its window.
 * `registerGame` only fills in facts, among them a pointer to `buildWindow`, so no node is made at
 * registration. `buildWindow` starts from the common placeholder and adds a scrolling list and the
 * controller that works on it.
 */
#include "minigames/feast/feast_game.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/scroll_view.h"
#include "entry/game_catalog.h"
#include "entry/shell_style.h"
#include "minigames/common/mini_game_window.h"
#include "minigames/feast/bau_cua_window.h"

namespace minigames::feast {

namespace {

// The placeholder window with the list of the six faces, in a scroll view of its own.
engine::Node* buildWindow(engine::Node& layer, const entry::WindowFacts& facts)
{
    engine::Node* window = buildMiniGameWindow(layer, facts);
    engine::Layout w(window);
    // The list takes the place of the placeholder's note, which is found by its node name and left
    // alone if there is none.
    if (engine::Node* note = window->findChild(u"Note"))
        note->setActive(false);
    engine::Layout view = w.add(QStringLiteral("List"));
    view.pos(0, 20).size(640, 240).rect(QColor(14, 24, 48), 12).clip();
    auto* scroll = view.component<engine::ScrollView>();
    scroll->setHorizontal(false);
    engine::Layout content = view.add(QStringLiteral("Content"));
    // Stretched across the view's top edge with the pivot at the top, so the content grows
    // downwards as rows are added.
    content.anchors(0, 1, 1, 1).pivot(0.5, 1);
    content.node()->setSizeDelta({0, 0});
    auto* list = content.component<engine::ListLayout>();
    list->setSpacing(8);
    // The height follows the rows: six of 70 with five gaps of 8 make 460, more than the view's
    // 240, so the list has something to scroll.
    list->setFitToContent(true);
    for (const char* face : {"Bầu", "Cua", "Tôm", "Cá", "Gà", "Nai"})
        content.add(QString::fromUtf8(face)).size(600, 70).rect(QColor(44, 66, 112), 10)
            .inside([face](engine::Layout& row) {
                row.add(QStringLiteral("Name")).stretch().text(QString::fromUtf8(face), 30, entry::style::kBody);
            });
    window->addComponent<FeastControl>(scroll);
    return window;
}

} // namespace

void registerGame()
{
    entry::GameRow row;
    // No server code of its own is in use yet: the catalog knows it by this key.
    row.gameKey = QStringLiteral("baucua");
    row.title = QStringLiteral("Bầu cua");

    entry::WindowFacts window;
    window.slot = 37;
    window.name = QStringLiteral("FeastWindow");
    window.title = row.title;
    window.place = QPointF(180, 40);
    window.opening = entry::WindowFacts::Opening::Pop;
    window.popScale = 1;
    window.build = &buildWindow;
    row.window = std::move(window);

    entry::GameCatalog::instance().add(std::move(row));
}

} // namespace minigames::feast
