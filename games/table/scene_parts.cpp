/*
 * Adds a table's hidden widgets to a layout. Both functions leave the widget inactive and hand it
 * back, so the caller has to activate it when it should show.
 */
#include "games/table/scene_parts.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace games::table {

namespace {
const QColor kGold{240, 200, 80};
} // namespace

engine::Node* addActionButton(engine::Layout& screen, const ActionButton& button)
{
    engine::Button* b = entry::style::addButton(screen, button.name, button.caption, button.at.x(),
                                                button.at.y(), button.colour, button.width);
    b->node()->setActive(false);
    return b->node();
}

engine::Text* addCountdownText(engine::Layout& screen, double y)
{
    // The chain ends at the node, so the text component is fetched from it again to be made bold
    // and returned.
    auto* text = screen.add("Countdown").pos(0, y).size(700, 110).plainText(QString(), 64, kGold).active(false).node()
                     ->getComponent<engine::Text>();
    text->setBold(true);
    return text;
}

} // namespace games::table
