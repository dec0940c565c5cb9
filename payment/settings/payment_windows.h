#pragma once

namespace payment {

// Registers this area's panels with the shell (entry::ShellWindows): every shell that is
// made then builds the settings panel into its overlay. Called once at start-up.
void registerShellWindows();

} // namespace payment
