#pragma once

#include <QString>
#include <functional>

namespace engine {
class Node;
class SceneManager;
} // namespace engine

namespace games {

class PlaceholderTable;

// A table scene of a game not built yet: the game's title, the table's number, bet, level and
// maximum bet from the app state, a notice that the table cannot be played in this version,
// and a "Rời bàn" button back to the table list. The screen node is named after the scene.
PlaceholderTable* buildPlaceholderTableScene(engine::Node& root, const QString& sceneName);

// That scene's builder, for the catalog row of a game whose table is not built yet.
std::function<void(engine::Node&)> placeholderTableScene(const QString& sceneName);

// Registers the table scene of every table game in the catalog that the manager does not know
// yet (the placeholder for a row without a builder), so a scene registered first keeps its place.
void registerTableScenes(engine::SceneManager& scenes);

} // namespace games
