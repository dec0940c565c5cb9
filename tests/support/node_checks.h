#pragma once

// Checks on the nodes a test finds in a scene.
#include "engine/node.h"

namespace testsupport {

// The node is there and shown.
inline bool shown(const engine::Node* node)
{
    return node && node->activeSelf();
}

} // namespace testsupport
