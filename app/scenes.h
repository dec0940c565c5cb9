#pragma once

#include <QString>

namespace engine {
class Engine;
}

namespace app {

// Every scene of the client, registered by name.
void registerScenes(engine::Engine& engine, const QString& serverAddress);

} // namespace app
