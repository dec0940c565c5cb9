#pragma once

namespace engine {
class Node;
}

namespace entry {

class LoadingControl;

// The shell's chat area: the chat box with its three tabs, the table tab's pickers and the
// private-message panel (slot 11, its title ldTextList 8), the lobby's floating chat shortcut
// (slot 21), and their controller.
void buildChatBox(engine::Node& overlay, LoadingControl& shell);

} // namespace entry
