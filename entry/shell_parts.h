#pragma once

namespace engine {
class Node;
}

namespace entry {

class LoadingControl;

// Builds every area of the shell's overlay under `overlay` and fills the shell's registries.
// Each area has its own builder in its own file; this is the one list of them.
void buildShellParts(engine::Node& overlay, LoadingControl& shell);

} // namespace entry
