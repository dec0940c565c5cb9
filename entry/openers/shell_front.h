#pragma once

namespace engine {
class Node;
}

namespace entry {

// Scenes loaded after the shell add their nodes above it; before one of the shell's own
// nodes is shown, the whole shell goes back over the scene (its dialogs stay on top of it).
void raiseShellOver(engine::Node* shown);

} // namespace entry
