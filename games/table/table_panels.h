#pragma once

namespace engine {
class Node;
}

namespace games::table {

// The panels a table's own buttons open: its help panel, shown above everything else on the
// table or hidden (no panel: nothing), and the shell's settings panel.
void showHelpPanel(engine::Node* help, bool show);
void openSettings();

} // namespace games::table
