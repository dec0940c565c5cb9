/*
 * Builds a titled window on the given layer with a notice that the game is coming soon and a close
 * button, placed as the window's facts say. Closing only hides the panel, so the returned node can
 * be shown again by activating it.
 */
#include "minigames/common/mini_game_window.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "entry/game_facts.h"
#include "entry/shell_style.h"
#include "minigames/common/window_moves.h"

namespace minigames {

namespace style = entry::style;

engine::Node* buildMiniGameWindow(engine::Node& layer, const entry::WindowFacts& window)
{
    constexpr double kWidth = 760;
    constexpr double kHeight = 500;
    engine::Layout parent(&layer);
    engine::Layout panel = style::addTitledPanel(parent, window.name, kWidth, kHeight, window.title);
    panel.pos(window.place.x(), window.place.y());
    panel.node()->getComponent<engine::Image>()->setBorder(style::kTitle, 3);
    panel.add(QStringLiteral("Note")).pos(0, 20).size(kWidth - 80, 160)
        .text(QStringLiteral("Trò chơi sắp ra mắt, mời bạn quay lại sau."), 30, style::kBody);
    // Half the height is 250, so the button sits at y = -185, 65 inside the panel's edge.
    engine::Button* close = style::addButton(panel, QStringLiteral("BtnClose"), QStringLiteral("Đóng"), 0,
                                             -kHeight / 2 + 65, style::kCancelButton);
    // Weak, so that a click after the panel is destroyed does nothing.
    engine::Weak<engine::Node> handle(panel.node());
    close->addOnClick([handle] {
        if (handle)
            handle->setActive(false);
    });
    makeWindowMovable(layer, *panel.node());
    return panel;
}

} // namespace minigames
