/*
 * Adds the row and then the cover to the screen's layout and returns both nodes; the cover starts
 * inactive, so it takes presses only once the caller activates it.
 */
#include "games/cards/common/own_hand_area.h"

#include "core/ui/press_swallower.h"
#include "engine/layout.h"
#include "engine/node.h"

namespace games::cards {

OwnHandArea addOwnHandArea(engine::Layout& screen)
{
    OwnHandArea area;
    area.row = screen.add("Hand").pos(-540, -350).size(10, 10).node();
    engine::Layout cover = screen.add("HandCover");
    cover.pos(0, -340).size(1300, 260).rect(QColor(0, 0, 0, 0)).active(false);
    cover.component<ui::BtnHoldEvent>();
    area.cover = cover.node();
    return area;
}

} // namespace games::cards
