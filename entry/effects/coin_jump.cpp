/*
 * Moves a node through a tween whose progress p places it on the straight path plus a lift. The
 * node is held weakly, so steps after its destruction do nothing.
 */
#include "entry/effects/coin_jump.h"

#include "engine/node.h"

#include <cmath>

namespace entry {

engine::Tween jump(engine::Node* node, QPointF to, double height, int jumps, double duration)
{
    if (!node)
        return {};
    const QPointF from = node->position();
    const int arcs = jumps < 1 ? 1 : jumps;
    engine::Weak<engine::Node> target(node);
    return engine::tween::value(node, 0, 1, duration, [target, from, to, height, arcs](double p) {
        engine::Node* n = target.get();
        if (!n)
            return;
        // Each arc is a parabola that leaves and meets the straight path.
        const double along = p * arcs;
        const double f = along - std::floor(along);
        // With 2 arcs, p = 0.25 gives f = 0.5 and a lift of exactly height.
        const double lift = p >= 1 ? 0 : height * 4 * f * (1 - f);
        n->setPosition(from + (to - from) * p + QPointF(0, lift));
    });
}

} // namespace entry
