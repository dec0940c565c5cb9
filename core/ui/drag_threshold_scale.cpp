/*
 * Works out a density-scaled drag threshold once at start and only stores it for dragTH; the
 * engine's input is left alone.
 */
#include "core/ui/drag_threshold_scale.h"

#include "core/ui/screen_density.h"

#include <cmath>

namespace ui {

int DragCorrector::thresholdFor(int baseTH, int dpi, int basePPI)
{
    if (basePPI <= 0 || dpi <= 0)
        return baseTH;
    return int((long long)baseTH * dpi / basePPI);
}

void DragCorrector::start()
{
    const double dpi = m_dpi.value_or(screenDpi());
    // An unusable density becomes 0, for which thresholdFor returns the base unchanged.
    const int whole = std::isfinite(dpi) && dpi > 0 && dpi < 100000 ? int(dpi) : 0;
    m_dragTH = thresholdFor(m_baseTH, whole, m_basePPI);
}

} // namespace ui
