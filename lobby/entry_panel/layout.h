#pragma once

namespace engine {
class Node;
}

namespace lobby {

class EnterGameControl;

// Builds the game-entry panel, hidden, under `parent` (a full-screen layer) and returns its
// component; showing the panel's node plays it.
EnterGameControl* buildEntryPanel(engine::Node& parent);

} // namespace lobby
