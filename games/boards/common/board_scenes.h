#pragma once

namespace engine {
class SceneManager;
}

namespace games::boards {

// Registers the scenes of every board game in the catalog that the manager does not know yet:
// the wait room under each row's entry scene, and each row's table scene (the stand-in table
// for a row without a builder of its own). A scene registered first keeps its place.
void registerBoardScenes(engine::SceneManager& scenes);

} // namespace games::boards
