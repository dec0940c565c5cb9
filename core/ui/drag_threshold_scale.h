#pragma once

#include "engine/component.h"

#include <optional>

namespace ui {

// Scales the drag threshold to the screen's density: `baseTH` pixels at `basePPI` dots per
// inch, in whole numbers (6 at 210 dpi gives 12 at 420 and 5 at 200).
class DragCorrector : public engine::Cloneable<DragCorrector> {
public:
    static int thresholdFor(int baseTH, int dpi, int basePPI);

    int baseTH() const { return m_baseTH; }
    void setBaseTH(int pixels) { m_baseTH = pixels; }
    int basePPI() const { return m_basePPI; }
    void setBasePPI(int dpi) { m_basePPI = dpi; }
    int dragTH() const { return m_dragTH; }
    // The density used at start; the main screen's unless set.
    void setScreenDpi(double dpi) { m_dpi = dpi; }

protected:
    void start() override;

private:
    int m_baseTH = 6;
    int m_basePPI = 210;
    int m_dragTH = 0;
    std::optional<double> m_dpi;
};

} // namespace ui
