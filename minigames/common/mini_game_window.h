#pragma once

namespace engine {
class Node;
}

namespace entry {
struct WindowFacts;
}

namespace minigames {

// A game's window as the shell shows it until the game itself is built: a hidden panel with
// the title of its catalog row, a short note and a close button, at the row's place. Built
// under `layer`; returns its node.
engine::Node* buildMiniGameWindow(engine::Node& layer, const entry::WindowFacts& window);

} // namespace minigames
