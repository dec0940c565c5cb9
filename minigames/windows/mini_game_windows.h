#pragma once

namespace minigames {

// Registers the windows of the catalog's games with the shell (entry::ShellWindows): every
// shell that is made then builds them into its mini-game layer and fills their slots. Called
// once at start-up.
void registerShellWindows();

} // namespace minigames
