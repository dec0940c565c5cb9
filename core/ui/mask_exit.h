#pragma once

#include <Qt>

namespace engine {
class Node;
}

namespace ui {

// Whether an item of a moving strip may be recycled: its pivot lies before the mask's pivot
// along the axis (below it for a column, left of it for a ticker), compared in the item's
// parent space, and it is no longer inside the mask's rectangle on screen. An item that has
// passed the mask's middle but still shows inside the window is kept.
bool hasLeftMask(const engine::Node& item, const engine::Node& mask, Qt::Orientation axis);

} // namespace ui
