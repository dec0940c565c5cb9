#pragma once

#include <QString>

namespace engine {
class Node;
class SceneManager;
} // namespace engine

namespace lobby::tablelist {

class PlaceholderTable;

// A table scene of a game not built yet: the game's title, the table's number, bet, level and
// maximum bet from the app state, a notice that the table cannot be played in this version,
// and a "Rời bàn" button back to the table list. The screen node is named after the scene.
PlaceholderTable* buildPlaceholderTableScene(engine::Node& root, const QString& sceneName);

// Registers the placeholder under every table scene name that the manager does not know yet,
// so a real table scene registered first keeps its place.
void registerPlaceholderTableScenes(engine::SceneManager& scenes);

} // namespace lobby::tablelist
