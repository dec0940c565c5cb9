/*
 * Reads the engine input's drag threshold at start, scales it for the screen's density and writes
 * it back.
 */
#include "core/ui/drag_threshold_util.h"

#include "core/ui/screen_density.h"
#include "engine/engine.h"
#include "engine/input.h"

#include <algorithm>
#include <cmath>

namespace ui {

int DragThresholdUtil::thresholdFor(int threshold, double dpi)
{
    if (!std::isfinite(dpi) || dpi <= 0 || dpi > 100000)
        return threshold;
    // A threshold of 10 becomes 20 at 320 dpi; at 120 dpi the product is 7, so 10 stays.
    return std::max(threshold, int(threshold * dpi / 160));
}

void DragThresholdUtil::start()
{
    engine::Engine* eng = engine();
    if (!eng)
        return;
    engine::Input& input = eng->input();
    m_threshold = thresholdFor(int(input.dragThreshold()), m_dpi.value_or(screenDpi()));
    input.setDragThreshold(m_threshold);
}

} // namespace ui
