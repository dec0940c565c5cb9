/*
 * Moves a popup node by tween between its place at the origin and a hidden height, active before
 * the way in and inactive after the way out. A null popup is ignored, and `hidden` is then not
 * called.
 */
#include "games/boards/common/slide.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "games/boards/common/popup_pieces.h"

namespace games::boards::slide {

void in(engine::Node* popup, double seconds)
{
    if (!popup)
        return;
    engine::tween::kill(popup);
    popup->setActive(true);
    engine::tween::move(popup, QPointF(0, 0), seconds);
}

void out(engine::Node* popup, double seconds, std::function<void()> hidden)
{
    if (!popup)
        return;
    engine::tween::kill(popup);
    // The node may be gone when the slide ends; `hidden` still runs then, so it must not rely on
    // the popup.
    engine::Weak<engine::Node> weak(popup);
    engine::tween::move(popup, QPointF(0, popup::kHiddenY), seconds).onComplete([weak, hidden = std::move(hidden)] {
        if (engine::Node* node = weak.get())
            node->setActive(false);
        if (hidden)
            hidden();
    });
}

} // namespace games::boards::slide
