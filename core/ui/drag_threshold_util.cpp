#include "core/ui/drag_threshold_util.h"

#include "core/ui/screen_density.h"

#include <algorithm>
#include <cmath>

namespace ui {

int DragThresholdUtil::thresholdFor(int threshold, double dpi)
{
    if (!std::isfinite(dpi) || dpi <= 0 || dpi > 100000)
        return threshold;
    return std::max(threshold, int(threshold * dpi / 160));
}

void DragThresholdUtil::start()
{
    m_threshold = thresholdFor(m_threshold, m_dpi.value_or(screenDpi()));
}

} // namespace ui
