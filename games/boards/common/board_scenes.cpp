/*
 * Walks the game catalog and registers the scenes of its board games, plus the one review scene.
 * Each name is checked with hasScene first, so rows sharing a name register it once.
 */
#include "games/boards/common/board_scenes.h"

#include "engine/scene_manager.h"
#include "entry/game_catalog.h"
#include "games/boards/common/review_scene.h"
#include "games/boards/common/stand_in_table.h"
#include "games/boards/common/wait_room_scene.h"

namespace games::boards {

void registerBoardScenes(engine::SceneManager& scenes)
{
    if (!scenes.hasScene(kReviewScene))
        scenes.registerScene(kReviewScene, buildReviewScene);
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows()) {
        if (!row.board)
            continue;
        if (!row.entryScene.isEmpty() && !scenes.hasScene(row.entryScene))
            scenes.registerScene(row.entryScene, [](engine::Node& root) { buildWaitChessScene(root); });
        const QString& table = row.board->tableScene;
        if (!table.isEmpty() && !scenes.hasScene(table))
            scenes.registerScene(table, row.board->buildTableScene ? row.board->buildTableScene : standInTableScene(table));
    }
}

} // namespace games::boards
