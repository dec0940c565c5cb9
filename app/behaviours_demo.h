#pragma once

namespace engine {
class Node;
}

namespace app {

// A scene to see and try the shared UI behaviours: three reel columns with spin and stop
// buttons, the news ticker, a label with links and two windows to drag (one finger each).
void buildBehavioursDemo(engine::Node& root);

} // namespace app
