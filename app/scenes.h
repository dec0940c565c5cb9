#pragma once

#include <QString>

namespace engine {
class Engine;
}

namespace app {

// Every game's row of the catalog, from the game's own folder.
void registerGames();
// Every scene of the client, registered by name (the games' rows first).
void registerScenes(engine::Engine& engine, const QString& serverAddress);

} // namespace app
