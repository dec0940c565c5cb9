/*
 * Lays out a node's children in two passes over one list of sizes. The first works out each
 * child's size and the total length without touching the children; then the node is fitted if
 * asked, and the second pass applies sizes and places against the node's final rect. Places are
 * worked out in y-up coordinates, from the top edge down or from the left edge on.
 */
#include "engine/widgets/list_layout.h"

#include "engine/node.h"
#include "engine/widgets/text.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

bool laidOut(const Node& child)
{
    // A child that fails this takes neither room nor spacing, and keeps its size and place.
    return child.activeSelf() && !child.isDestroying();
}

} // namespace

void ListLayout::layoutNow()
{
    Node* self = node();
    if (!self)
        return;
    const bool vertical = m_direction == Direction::Vertical;
    const QSizeF own = self->size();
    const double innerCross = vertical ? own.width() - m_padding.left() - m_padding.right()
                                       : own.height() - m_padding.top() - m_padding.bottom();

    // Sizes first: fitting the node changes its rect, and the places depend on that rect.
    std::vector<std::pair<Node*, QSizeF>> items;
    double length = vertical ? m_padding.top() + m_padding.bottom() : m_padding.left() + m_padding.right();
    for (const auto& owned : self->children()) {
        Node* child = owned.get();
        if (!laidOut(*child))
            continue;
        QSizeF size = child->size();
        if (m_expand) {
            if (vertical)
                size.setWidth(std::max(0.0, innerCross));
            else
                size.setHeight(std::max(0.0, innerCross));
        }
        // Comes after the stretch because in a vertical list the text's height is measured for the
        // width the child is about to get.
        if (m_sizeFromText) {
            if (const Text* text = child->getComponent<Text>()) {
                const QSizeF preferred = text->preferredSize(vertical ? size.width() : 0);
                if (vertical)
                    size.setHeight(std::ceil(preferred.height()));
                else
                    size.setWidth(std::ceil(preferred.width()));
            }
        }
        // Spacing goes only between items. Padding of 10 at both ends, children of 30 and 50 and
        // spacing of 5 give 20 + 30 + 5 + 50 = 105; an empty list is just its padding.
        if (!items.empty())
            length += m_spacing;
        length += vertical ? size.height() : size.width();
        items.emplace_back(child, size);
    }
    m_contentLength = length;
    if (m_fit)
        self->setSize(vertical ? QSizeF(own.width(), length) : QSizeF(length, own.height()));

    const QRectF r = self->rect(); // y-up: top edge at r.bottom()
    double along = vertical ? m_padding.top() : m_padding.left();
    for (const auto& [child, size] : items) {
        child->setSize(size);
        // A child is placed by its pivot, so the pivot's share of the size is added to the corner.
        // A child 30 high with its pivot at half height and its top at 95 goes to y = 80.
        const QPointF pivot = child->pivot();
        QPointF at;
        if (vertical) {
            const double top = r.bottom() - along;
            at = {r.left() + m_padding.left() + pivot.x() * size.width(), top - (1 - pivot.y()) * size.height()};
            along += size.height() + m_spacing;
        } else {
            const double left = r.left() + along;
            const double top = r.bottom() - m_padding.top();
            at = {left + pivot.x() * size.width(), top - (1 - pivot.y()) * size.height()};
            along += size.width() + m_spacing;
        }
        child->setLocalPosition(at);
    }
}

} // namespace engine
