#include "lobby/placeholder_game_scene.h"

#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/scene_manager.h"
#include "engine/widgets/button.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "entry/shell_style.h"

namespace lobby {

namespace {
const QColor kBackground{16, 30, 52};

// The lobby names the chess and slot games in the app state; the content games have their
// scene's name only.
QString titleOf(const QString& scene)
{
    if (const entry::GameRow* content = entry::contentGameOfScene(scene))
        return content->content->title;
    const QString title = services::AppState::instance().currentGameTitle;
    return title.isEmpty() ? scene : title;
}

void build(engine::Node& root, const QString& scene)
{
    engine::Button* back = nullptr;
    engine::Layout screen(&root, scene);
    screen.stretch().rect(kBackground).inside([&](engine::Layout& s) {
        s.add("Title").pos(0, 200).size(1400, 90).plainText(titleOf(scene), 60, entry::style::kTitle);
        s.add("Notice").pos(0, 20).size(1100, 120).plainText(
            QStringLiteral("Trò chơi này chưa có trong phiên bản này.\nMời bạn quay về sảnh và chọn trò chơi khác."), 32,
            entry::style::kBody);
        back = entry::style::addButton(s, QStringLiteral("BackButton"), QStringLiteral("Về sảnh"), 0, -220,
                                       entry::style::kOkButton);
    });
    auto* game = screen.component<PlaceholderGame>(scene);
    engine::Weak<PlaceholderGame> weak(game);
    back->addOnClick([weak] {
        if (PlaceholderGame* g = weak.get())
            g->backToLobby();
    });
}
} // namespace

QStringList PlaceholderGame::sceneNames()
{
    // The catalog's games that the lobby enters by a scene of their own (the chess rooms, the
    // slot machines, the content games).
    QStringList names;
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows())
        if (!row.table && !row.entryScene.isEmpty() && row.entryScene != u"TableList"
            && !names.contains(row.entryScene))
            names << row.entryScene;
    return names;
}

void PlaceholderGame::registerScenes(engine::SceneManager& scenes)
{
    for (const QString& scene : sceneNames())
        if (!scenes.hasScene(scene))
            scenes.registerScene(scene, [scene](engine::Node& root) { build(root, scene); });
}

void PlaceholderGame::start()
{
    // The lobby put the loading cover up before loading this scene.
    if (engine::Engine* eng = engine())
        eng->routines().start(this, entry::LoadingControl::_start());
}

void PlaceholderGame::backToLobby()
{
    engine::Engine* eng = engine();
    if (!eng)
        return;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    services::AppState::instance().currentScreen = m_sceneName;
    eng->scenes().load(QStringLiteral("Lobby"));
}

} // namespace lobby
