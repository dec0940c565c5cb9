#pragma once

namespace engine {
class Node;
}

namespace minigames {

// Makes a window of the mini-game layer movable by the finger: a hidden follower of its own
// beside it in the layer carries it while it moves (one window moving at a time).
void makeWindowMovable(engine::Node& layer, engine::Node& window);

} // namespace minigames
