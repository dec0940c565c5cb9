#pragma once

namespace engine {
class Node;
}

namespace entry {

class LoadingControl;

// The shell's extras: the coin layer and its template, the recharge backdrop, the VIP button,
// the windows and panels the areas above the shell registered (ShellWindows), and the
// controllers of the coin effects, the store purchases and the window openers.
void buildExtrasArea(engine::Node& overlay, LoadingControl& shell);

} // namespace entry
