#pragma once

namespace engine {
class Node;
}

namespace lobby {

class LobbyControl;

// The scene "Lobby": the screen, its money service and its controller.
LobbyControl* buildLobbyScene(engine::Node& root);

} // namespace lobby
