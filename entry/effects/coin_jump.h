#pragma once

#include "engine/tween.h"

#include <QPointF>

namespace engine {
class Node;
}

namespace entry {

// Moves a node's anchored position to `to` along `jumps` arcs of `height` units above the
// straight path, in `duration` seconds; the tween's ease applies to the whole way.
engine::Tween jump(engine::Node* node, QPointF to, double height, int jumps, double duration);

} // namespace entry
