#pragma once

#include <functional>

namespace engine {

class Node;

// The shared way panels open and close: in, scale 0 to 1 in 0.25 s with a back-out ease;
// out, 1 to 0 in 0.25 s with a back-in ease, then the panel is deactivated.
namespace panel {
constexpr double kPopSeconds = 0.25;
void popIn(Node* panel, std::function<void()> done = {});
void popOut(Node* panel, std::function<void()> done = {});
} // namespace panel

} // namespace engine
