/*
 * Opens and closes a panel by tweening its scale, killing the panel's earlier tweens first so that
 * a reversed pop takes over.
 */
#include "engine/panel_pop.h"

#include "engine/node.h"
#include "engine/tween.h"

namespace engine::panel {

void popIn(Node* panel, std::function<void()> done)
{
    if (!panel)
        return;
    tween::kill(panel);
    panel->setActive(true);
    panel->setScale(0);
    tween::scale(panel, 1.0, kPopSeconds).ease(Ease::OutBack).onComplete(std::move(done));
}

void popOut(Node* panel, std::function<void()> done)
{
    if (!panel)
        return;
    tween::kill(panel);
    // Held weakly because the panel may be destroyed before completion; done runs either way.
    Weak<Node> weak(panel);
    tween::scale(panel, 0.0, kPopSeconds).ease(Ease::InBack).onComplete([weak, done = std::move(done)] {
        if (Node* n = weak.get())
            n->setActive(false);
        if (done)
            done();
    });
}

} // namespace engine::panel
