/*
 * Switches an event row between its two looks by restyling the texts in its first two children.
 * The row overload of applyStyle looks both texts up and passes them on, so a caller that already
 * holds them can skip the lookup.
 */
#include "entry/chat/event_row_style.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"

namespace entry::eventrow {

namespace {

// The three text styles of the rows: plain title, highlighted title and summary, plain summary.
const QColor kPlainTitle = style::kBody;
const QColor kHighlight = style::kTitle;
const QColor kPlainSummary(170, 182, 205);

// Null for a null row, too few children or a child without a Text; applyStyle skips such a text
// and still styles the other. The index must not be negative.
engine::Text* textAt(const engine::Node* row, int index)
{
    if (!row || index >= row->childCount())
        return nullptr;
    return row->child(index)->getComponent<engine::Text>();
}

} // namespace

engine::Text* titleOf(const engine::Node* row)
{
    return textAt(row, 0);
}

engine::Text* summaryOf(const engine::Node* row)
{
    return textAt(row, 1);
}

void applyStyle(engine::Text* title, engine::Text* summary, bool highlighted)
{
    if (title) {
        title->setFontSize(kTitleSize);
        title->setColor(highlighted ? kHighlight : kPlainTitle);
    }
    if (summary) {
        // The highlighted summary shrinks from 30 to 25, while the title keeps 35 in both looks.
        summary->setFontSize(highlighted ? kHighlightSummarySize : kPlainSummarySize);
        summary->setColor(highlighted ? kHighlight : kPlainSummary);
    }
}

void applyStyle(const engine::Node* row, bool highlighted)
{
    applyStyle(titleOf(row), summaryOf(row), highlighted);
}

} // namespace entry::eventrow
