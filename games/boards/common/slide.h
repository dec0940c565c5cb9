#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace games::boards::slide {

// The chess rooms' popups slide: in from above the screen to their place, and back out, then
// hidden. A slide started over a running one replaces it.
void in(engine::Node* popup, double seconds);
void out(engine::Node* popup, double seconds, std::function<void()> hidden = {});

} // namespace games::boards::slide
