/*
 * Copies one look onto a text widget: size and weight on the widget, colour on its node.
 */
#include "games/table/text_look.h"

#include "engine/node.h"
#include "engine/widgets/text.h"

namespace games::table {

void TextLook::applyTo(engine::Text* text) const
{
    if (!text)
        return;
    text->setFontSize(fontSize);
    text->setBold(bold);
    text->node()->setColor(colour);
}

} // namespace games::table
