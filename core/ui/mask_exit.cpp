/*
 * Combines a pivot comparison with a rectangle test.
 */
#include "core/ui/mask_exit.h"

#include "engine/node.h"

namespace ui {

bool hasLeftMask(const engine::Node& item, const engine::Node& mask, Qt::Orientation axis)
{
    const QPointF own = item.localPosition();
    // The mask's pivot is brought into the parent's space because own is a local position; without
    // a parent, local and world space coincide.
    const QPointF maskPivot = item.parent() ? item.parent()->worldToLocal(mask.worldPosition()) : mask.worldPosition();
    const bool before = axis == Qt::Vertical ? own.y() < maskPivot.y() : own.x() < maskPivot.x();
    return before && !mask.containsWorldPoint(item.worldPosition());
}

} // namespace ui
