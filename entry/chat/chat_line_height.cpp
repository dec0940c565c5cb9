/*
 * Turns a wrapped text's height into the height of its list line, with fixed steps for short
 * texts.
 */
#include "entry/chat/chat_line_height.h"

#include "engine/widgets/text.h"

namespace entry::ChatLineHeight {

double fromPreferred(double preferredHeight, double divisor)
{
    // With divisor 2.5, a height of 150 gives 60 and becomes 80, while 200 gives 80 and stays.
    double h = divisor > 0 ? preferredHeight / divisor : preferredHeight;
    if (h < 40)
        h = 50;
    else if (h < 70)
        h = 80;
    return h;
}

double of(const engine::Text& text, double width, double divisor)
{
    return fromPreferred(text.preferredSize(width).height() * kTextUnitsPerUnit, divisor);
}

} // namespace entry::ChatLineHeight
