#pragma once

#include <QString>

namespace engine {
class Node;
}

namespace minigames {

// One mini game's window as the shell shows it until the game itself is built: a hidden
// panel with the game's title, a short note and a close button.
struct MiniGameWindow {
    int slot;         // the shell's `loadingGojList` slot
    QString name;     // node name
    QString title;    // shown to the player
    double x;         // where it opens on the reference screen (centre offset)
    double y;
};

// Builds the window under `layer` and returns its node; the close button hides it.
engine::Node* buildMiniGameWindow(engine::Node& layer, const MiniGameWindow& window);

} // namespace minigames
