#include "minigames/common/window_moves.h"

#include "core/ui/window_drag.h"
#include "engine/layout.h"
#include "engine/node.h"

namespace minigames {

void makeWindowMovable(engine::Node& layer, engine::Node& window)
{
    engine::Layout parent(&layer);
    // Its width is the margin it keeps from an edge it is pushed past.
    engine::Layout follower = parent.add(window.name() + QStringLiteral("Follower"));
    follower.size(20, 20).active(false);
    follower.component<ui::DragFollower>();
    window.addComponent<ui::WindowDrag>(follower.node());
}

} // namespace minigames
